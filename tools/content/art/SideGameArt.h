#pragma once
// The side games' part of the pack. Each game's art lives in a source file
// of its own under sidegames/, which registers its writer with one static
// object:
//
//   const art::SideGameArt kRunner("runner", &writeRunner);
//
// The pack calls every writer once, in name order, with the game's folder
// ("sidegames/<name>/"), where the game finds its files by their names.
#include <string>

#include "tools/content/art/Output.h"

namespace art {

class SideGameArt {
public:
    using Writer = bool (*)(Output& out, const std::string& folder);
    SideGameArt(const char* game, Writer write);

    // False when any writer failed.
    static bool writeAll(Output& out);
    static std::string folderOf(const std::string& game) { return "sidegames/" + game + "/"; }
};

}  // namespace art
