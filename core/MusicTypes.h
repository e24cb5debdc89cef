#pragma once
// Which music track AudioManager::playMusic starts.
enum MusicTypes : int {
    MUSIC_TYPE_MENU = 1001,
    MUSIC_TYPE_GAME = 1003,
};
