#pragma once
// Builders of track background lines. The game uses createFullUseVector2
// on the key points of the tracks it has read; the others read the control
// points themselves (from a path file, or from a plain JSON path file) and
// nothing in the running game calls them.
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "engine/base/RefArray.h"
#include "model/KeyPoint.h"
#include "model/PathBgManager.h"
#include "model/PathManager.h"

class PathBgFactoryRapid {
public:
    // Element 0: key points of "path1", element 1: of "path2". For each
    // track the control line and 22 offset lines per side, from all key
    // points but the last.
    static PathBgManager* createFullUseVector2(const std::vector<engine::RefArray<KeyPoint>*>& keyPoints);
    static PathBgManager* createFullUseVector(PathManager* manager);
    static PathBgManager* createFullUseVector(const std::string& name);
    // From the plain path file "paths/<name>.json": the full line set as
    // Path objects in the manager's pathMap.
    static PathBgManager* createFull(const std::string& name);
    // From the plain path file: the control line and 11 midpoint lines per
    // side, as Path objects.
    static PathBgManager* create(const std::string& name);
    static int readInt(const rapidjson::Value& value);

    // Distance of offset line k (1..22) from the control line, the same on
    // both sides: k up to 19, then 19.6, 20.2, 20.8.
    static float lineDistance(int k);
    // "path" for track 0, "pathII" for any other.
    static std::string linePrefix(int track);
    // The midpoint line set of one track (0 or 1) into store's pathMap.
    static void addMiddleLines(PathBgManager* store, engine::RefArray<KeyPoint>* keys, int track);
};
