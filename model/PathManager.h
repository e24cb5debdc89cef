#pragma once
// The tracks of a level by name ("path1", and "path2" for a second track),
// in name order.
#include <map>
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/Path.h"

class PathManager : public engine::Object {
public:
    static PathManager* create();
    virtual bool init() { return true; }

    // Stores path under name. A name keeps its first track: a second one is
    // dropped (one log line), so every lookup of a name gives the same track.
    void addPath(const std::string& name, Path* path);
    // The track of name, or null.
    Path* randomPath(const std::string& name) const;
    // A manager with copies of every track (see Path::copy).
    PathManager* copy() const;
    void reversePath();
    void reducePath();
    // The number of names.
    int getPathCount() const { return static_cast<int>(pathMap.size()); }

    std::map<std::string, engine::Ptr<engine::RefArray<Path>>> pathMap;
};
