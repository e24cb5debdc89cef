// Writes and checks the game's data files: kesh_content <assets folder>.
// With --check first, it only checks the files already there.
#include <cstdio>
#include <cstring>

#include "tools/content/ContentGenerator.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) return ContentGenerator(argv[2]).checkOnly();
    if (argc != 2) {
        std::fprintf(stderr, "usage: kesh_content [--check] <assets folder>\n");
        return 2;
    }
    return ContentGenerator(argv[1]).run();
}
