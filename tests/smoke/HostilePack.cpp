// Puts a JSON text into a content pack as a scrambled data file, as the
// content generator writes them, so a hostile level or path file can be
// read by the real program:
//   hostile_pack <assets dir> <relative name> <json file> <type>
// and tells which path file a pack's Puzzle level 3 reads:
//   hostile_pack --path-id <assets dir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/DataReadUtil.h"
#include "model/DataWriteUtil.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--path-id") {
        const std::string path = std::string(argv[2]) + "/level/puzzle/3.dqv";
        std::ifstream in(path, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string text = DataReadUtil::readData(path, bytes, 2);
        const size_t at = text.find("\"path_id\"");
        if (at == std::string::npos) return 1;
        const size_t start = text.find_first_of("0123456789", at + 9);
        if (start == std::string::npos) return 1;
        std::printf("%s\n", text.substr(start, text.find_first_not_of("0123456789", start) - start).c_str());
        return 0;
    }
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <assets dir> <relative name> <json file> <type>\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[3], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::vector<uint8_t> bytes = DataWriteUtil::encode(argv[2], text, std::atoi(argv[4]));
    std::ofstream out(std::string(argv[1]) + "/" + argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return out ? 0 : 1;
}
