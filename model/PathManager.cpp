/*
 * Keeps one track per name, although each map entry holds an array: lookups and whole-map
 * operations use the first element alone. Copying, reversing and reducing skip an entry that has
 * none. Reversing and reducing change the stored tracks in place, so a caller that needs them
 * unchanged must take a copy() first.
 */
#include "model/PathManager.h"

#include "engine/base/Log.h"

PathManager* PathManager::create() { return engine::makeAutoreleased<PathManager>(); }

void PathManager::addPath(const std::string& name, Path* path) {
    if (!path) return;
    auto it = pathMap.find(name);
    if (it == pathMap.end()) {
        engine::Ptr<engine::RefArray<Path>> array(engine::RefArray<Path>::create());
        array->append(path);
        pathMap.emplace(name, array);
        return;
    }
    // A name whose array is empty can still take its first track.
    if (it->second->empty()) {
        it->second->append(path);
        return;
    }
    engine::log("[PathManager] track %s given twice; the first one is kept", name.c_str());
}

// Returns the stored track, not a copy: changes made through it show in later lookups.
Path* PathManager::randomPath(const std::string& name) const {
    auto it = pathMap.find(name);
    if (it == pathMap.end()) return nullptr;
    // One track per name: taking it draws no random number.
    return it->second->first();
}

PathManager* PathManager::copy() const {
    PathManager* twin = PathManager::create();
    if (!twin) return nullptr;
    for (const auto& entry : pathMap) {
        // A name without a track is not carried over, so the twin can hold fewer names.
        if (Path* p = entry.second->first()) twin->addPath(entry.first, p->copy());
    }
    return twin;
}

void PathManager::reversePath() {
    for (auto& entry : pathMap) {
        if (Path* p = entry.second->first()) p->reversePath();
    }
}

void PathManager::reducePath() {
    for (auto& entry : pathMap) {
        if (Path* p = entry.second->first()) p->reducePath();
    }
}
