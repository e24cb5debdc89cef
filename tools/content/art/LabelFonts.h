#pragma once
// The TrueType files the side games' labels are rendered with at run time,
// shipped under the names the games ask for: "fonts/Marker Felt.ttf" (a
// narrow casual face), "fonts/Arial.ttf" (a sans with the same metrics, for
// the system font "Arial" and the default menu font), "fonts/Consolas.ttf"
// (a narrow monospace) and the card game's "fonts/FZCuYuan-M03S.ttf" (a
// narrow bold sans: two digits at 208 fit the card back at 0.3). The files
// are OpenType: TrueType or CFF outlines.
#include <string>

namespace art {

class Output;

class LabelFonts {
public:
    enum Role { Marker, Sans, Mono, Cards, kRoles };

    // The source file of a role; set from the command line before writing.
    static void setFile(Role role, const std::string& path);
    static const std::string& file(Role role);
    // The name a role ships under in the pack, from the pack's root.
    static const char* packName(Role role);
    // Copies every role's file into the pack; false (and a message) when a
    // role has no file or it cannot be copied.
    static bool writeAll(Output& out);
};

}  // namespace art
