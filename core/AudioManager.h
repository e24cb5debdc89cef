#pragma once
// Every sound of the game, over the engine's simple audio engine: two music
// tracks under the stored music switch and short effects under the stored
// sound switch (both read at every call).
//
// Music rule: with the switch off nothing happens; else music this class
// paused is resumed (whatever track it was); else a playing track is left
// alone; else the track starts, looping. The paused mark is set only by
// pauseMusic on playing music and cleared only by stopMusic.
// Effect rule: the file name goes to the log whatever the switch says; with
// the switch on the effect starts at pitch 1, pan 0, gain 1.
class AudioManager {
public:
    // Preloads the 16 effects and 2 tracks.
    static void init();

    static void playMenuMusic();
    static void playGameMusic();
    // The track named by the last setMusicType (MusicTypes); any other
    // value does nothing.
    static void playMusic();
    static void pauseMusic();
    static void stopMusic();
    static void setMusicType(int type);

    static void playButton();
    static void playShoot();
    static void playBomb();
    static void playBomb(bool loop);
    static void playPropStop();
    static void playPropBack();
    static void playWin();
    static void playLose();
    static void playStar();
    static void playCollision();
    static void playRolling();
    static void playComb0();
    static void playComb1();
    static void playComb2();
    static void playComb3();
    static void playComb4();
    static void playPathPoint();
    static void playSound(const char* file, bool loop);

    // Stops the effects; the music goes on.
    static void stopSounds();
    // Ends the audio engine; nothing plays after it.
    static void end();
    // Forgets the music type and the paused mark, as at program start (for
    // a fresh engine context in the same process).
    static void reset();
};
