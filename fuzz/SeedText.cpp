// Prints the text inside a packed data file, so the JSON fuzz targets can be
// seeded from the pack's own files: fuzz_seed_text <file> <type>.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/HeadlessDriver.h"
#include "model/DataReadUtil.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data file> <type>\n", argv[0]);
        return 2;
    }
    engine::HeadlessDriver driver;
    const std::string text = DataReadUtil::readDataForPath(argv[1], std::atoi(argv[2]));
    std::fwrite(text.data(), 1, text.size(), stdout);
    return text.empty() ? 1 : 0;
}
