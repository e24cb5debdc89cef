#pragma once
// A thin typed layer over the engine's settings store, plus the sound and
// level switches. The generic setters leave the flush to their caller; the
// named setters flush at once.
#include <string>

class Config {
public:
    Config() = delete;

    static int getIntegerForKey(const std::string& key, int defaultValue);
    static bool getBoolForKey(const std::string& key, bool defaultValue);
    static std::string getStringForKey(const std::string& key, const std::string& defaultValue);
    static float getFloatForKey(const std::string& key, float defaultValue);
    static double getDoubleForKey(const std::string& key, double defaultValue);

    static void setIntegerForKey(const std::string& key, int value);
    static void setBoolForKey(const std::string& key, bool value);
    static void setStringForKey(const std::string& key, const std::string& value);
    static void setFloatForKey(const std::string& key, float value);
    static void setDoubleForKey(const std::string& key, double value);

    static void flush();

    // "current_level_id": the Puzzle level id to play.
    static void setCurrentLevel(int levelId);
    static int getCurrentLevel();
    // "max_level_id": kept for old saves; nothing relies on it.
    static void setMaxLevel(int levelId);
    static int getMaxLevel();
    // "music_switch", off until the player turns it on.
    static void setMusic(bool on);
    static bool isMusicOn();
    static void toggleMusic();
    // "sound_switch", on by default.
    static void setSound(bool on);
    static bool isSoundOn();
    static void toggleSound();
    // "double_switch".
    static void setDouble(bool on);
    static bool isDoubleOn();
};
