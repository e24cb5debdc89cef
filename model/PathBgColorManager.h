#pragma once
// The colour sets of the track background lines, read once per process
// from the path colour file "level/pc.dqv" the first time a play layer asks.
#include <string>

#include "engine/base/Object.h"
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "model/PathBgParams.h"

class PathBgColorManager : public engine::Object {
public:
    static PathBgColorManager* getInstance();
    // Drops the instance so the next getInstance() reads the file again.
    // The game never calls it (the sets live as long as the process); tests
    // start from a fresh manager with it.
    static void destroyInstance();

    // Reads the colour file; false when its text does not parse.
    virtual bool init();
    // Set i is element i of the file's "bgs"; null after a parse error.
    engine::RefArray<PathBgParams>* getPathBgParams() const { return pathBgParams.get(); }

    // The relative name of the colour file.
    static const char* colourFileName() { return "level/pc.dqv"; }

    engine::Ptr<engine::RefArray<PathBgParams>> pathBgParams;
};
