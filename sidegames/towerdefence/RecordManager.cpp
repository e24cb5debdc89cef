/*
 * Reads and writes the records through the current context's settings store, which is fetched anew
 * on each call. The reset sets its three values first and flushes them together in one write-out.
 */
#include "sidegames/towerdefence/RecordManager.h"

#include "engine/runtime/Context.h"
#include "engine/services/SettingsStore.h"

int RecordManager::GetKeyNum(const std::string& key) { return engine::Context::current().settings().getInt(key, 0); }

void RecordManager::SetKeyNum(const std::string& key, int n) {
    engine::SettingsStore& store = engine::Context::current().settings();
    store.setInt(key, n);
    store.flush();
}

void RecordManager::ResetKeyNum() {
    engine::SettingsStore& store = engine::Context::current().settings();
    store.setInt("kill", 0);
    store.setInt("win", 0);
    store.setInt("audio", 1);
    store.flush();
}
