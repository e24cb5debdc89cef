#include "tools/content/art/SideGameArt.h"

#include <map>

namespace art {

namespace {

// Filled by static objects before main; a function-local map so the order
// in which files are initialised does not matter.
std::map<std::string, SideGameArt::Writer>& writers() {
    static std::map<std::string, SideGameArt::Writer> w;
    return w;
}

}  // namespace

SideGameArt::SideGameArt(const char* game, Writer write) { writers()[game] = write; }

bool SideGameArt::writeAll(Output& out) {
    bool ok = true;
    for (const auto& [game, write] : writers()) ok = write(out, folderOf(game)) && ok;
    return ok;
}

}  // namespace art
