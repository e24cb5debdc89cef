// The path colour file's JSON text: packed and read by the colour manager,
// and read as the plain colour file by the background builder.
#include <string>
#include <vector>

#include "fuzz/FuzzWorld.h"
#include "model/DataWriteUtil.h"
#include "model/PathBgColorManager.h"
#include "model/PathBgFactory.h"
#include "model/PathBgManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzWorld& world = FuzzWorld::get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string packed = PathBgColorManager::colourFileName();
    const std::vector<uint8_t> bytes = DataWriteUtil::encode(world.root() + packed, text, 3);
    world.write(packed, bytes.data(), bytes.size());
    PathBgColorManager::destroyInstance();
    PathBgColorManager* colours = PathBgColorManager::getInstance();
    FUZZ_CHECK(colours != nullptr);
    if (auto* sets = colours->getPathBgParams()) (void)sets->count();
    PathBgColorManager::destroyInstance();

    world.write("level/pc.json", text);
    if (PathBgManager* manager = PathBgManager::create()) PathBgFactory::createPathBgParamsFull(manager);
    world.endInput();
    return 0;
}
