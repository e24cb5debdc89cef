/*
 * Forwards typed reads and writes to the settings store of the current engine context. The level
 * and switch functions go through the same forwards under fixed keys, and each getter hands the
 * store its own default. Nothing is cached here, so a read asks the store again.
 */
#include "core/Config.h"

#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"

namespace {
// Looked up on each call, so no reference is held across a change of the current context.
engine::SettingsStore& store() { return engine::Context::current().settings(); }
}  // namespace

int Config::getIntegerForKey(const std::string& key, int defaultValue) { return store().getInt(key, defaultValue); }
bool Config::getBoolForKey(const std::string& key, bool defaultValue) { return store().getBool(key, defaultValue); }
std::string Config::getStringForKey(const std::string& key, const std::string& defaultValue) {
    return store().getString(key, defaultValue);
}
float Config::getFloatForKey(const std::string& key, float defaultValue) { return store().getFloat(key, defaultValue); }
double Config::getDoubleForKey(const std::string& key, double defaultValue) {
    return store().getDouble(key, defaultValue);
}

// Without a flush here, a caller can group writes: GameConfig::setStatisticsData makes up to seven
// and flushes once.
void Config::setIntegerForKey(const std::string& key, int value) { store().setInt(key, value); }
void Config::setBoolForKey(const std::string& key, bool value) { store().setBool(key, value); }
void Config::setStringForKey(const std::string& key, const std::string& value) { store().setString(key, value); }
void Config::setFloatForKey(const std::string& key, float value) { store().setFloat(key, value); }
void Config::setDoubleForKey(const std::string& key, double value) { store().setDouble(key, value); }

void Config::flush() { store().flush(); }

void Config::setCurrentLevel(int levelId) {
    setIntegerForKey("current_level_id", levelId);
    flush();
}
int Config::getCurrentLevel() { return getIntegerForKey("current_level_id", 1); }

// Stores the id as given, even a lower one; the raise-only rule exists only in the season setters
// of GameConfig.
void Config::setMaxLevel(int levelId) {
    setIntegerForKey("max_level_id", levelId);
    flush();
}
int Config::getMaxLevel() { return getIntegerForKey("max_level_id", 1); }

void Config::setMusic(bool on) {
    setBoolForKey("music_switch", on);
    flush();
}
bool Config::isMusicOn() { return getBoolForKey("music_switch", false); }
// Reads through the getter, so with nothing stored the first toggle turns music on.
void Config::toggleMusic() { setMusic(!isMusicOn()); }

void Config::setSound(bool on) {
    setBoolForKey("sound_switch", on);
    flush();
}
bool Config::isSoundOn() { return getBoolForKey("sound_switch", true); }
// The default is on, so here the first toggle stores false.
void Config::toggleSound() { setSound(!isSoundOn()); }

void Config::setDouble(bool on) {
    setBoolForKey("double_switch", on);
    flush();
}
bool Config::isDoubleOn() { return getBoolForKey("double_switch", false); }
