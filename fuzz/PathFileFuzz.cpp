// A path file's JSON text: packed as the content pack packs it and read into
// tracks, key points and track lines as a play layer does; and read as a
// plain path file by the other track readers.
#include <string>
#include <vector>

#include "fuzz/FuzzWorld.h"
#include "model/DataWriteUtil.h"
#include "model/Path.h"
#include "model/PathBgFactoryRapid.h"
#include "model/PathFactory.h"
#include "model/PathFactoryRapid.h"
#include "model/PathManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string packed = PathFactoryRapid::pathFileName("f");
    const std::vector<uint8_t> bytes = DataWriteUtil::encode(world.root() + packed, text, 1);
    world.write(packed, bytes.data(), bytes.size());

    PathManager* manager = PathFactoryRapid::create("f");
    FUZZ_CHECK(manager != nullptr);
    std::vector<engine::RefArray<KeyPoint>*> keyPoints;
    for (const char* name : {"path1", "path2"}) {
        if (Path* track = manager->randomPath(name)) keyPoints.push_back(track->getKeyPoints());
    }
    PathBgFactoryRapid::createFullUseVector2(keyPoints);

    world.write("paths/f.json", text);
    FUZZ_CHECK(PathFactory::create("f") != nullptr);
    PathBgFactoryRapid::create("f");
    PathBgFactoryRapid::createFull("f");
    world.endInput();
    return 0;
}
