// Prints what is inside a packed data file, so the fuzz targets can be
// seeded from the pack's own files:
//   fuzz_seed_text <data file> <type>          the JSON text of its entry
//   fuzz_seed_text <data file> <type> archive  the zip archive, unscrambled
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/resources/Files.h"
#include "engine/runtime/Context.h"
#include "model/DataReadUtil.h"

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 4 && std::string(argv[3]) == "archive")) {
        std::fprintf(stderr, "usage: %s <data file> <type> [archive]\n", argv[0]);
        return 2;
    }
    engine::HeadlessDriver driver;
    const int type = std::atoi(argv[2]);
    std::string out;
    if (argc == 4) {
        const std::string path = argv[1];
        out = DataReadUtil::decrypt(path, driver.context().files().readData(path), type)
                  .substr(DataReadUtil::replaceNonDigits(path).size());
    } else {
        out = DataReadUtil::readDataForPath(argv[1], type);
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return out.empty() ? 1 : 0;
}
