/*
 * Keeps one source path per role in a shared table and copies those files into the pack under
 * fixed names. The paths have to be set before writeAll runs; a role whose path is still empty is
 * reported and the rest are still copied.
 */
#include "tools/content/art/LabelFonts.h"

#include <cstdio>

#include "tools/content/art/Output.h"

namespace art {

namespace {

std::string& source(LabelFonts::Role role) {
    static std::string files[LabelFonts::kRoles];
    return files[role];
}

// Indexed by Role, so the order must follow the enum.
const char* const kPackNames[LabelFonts::kRoles] = {"fonts/Marker Felt.ttf", "fonts/Arial.ttf", "fonts/Consolas.ttf",
                                                     "fonts/FZCuYuan-M03S.ttf"};

}  // namespace

void LabelFonts::setFile(Role role, const std::string& path) { source(role) = path; }
const std::string& LabelFonts::file(Role role) { return source(role); }
const char* LabelFonts::packName(Role role) { return kPackNames[role]; }

bool LabelFonts::writeAll(Output& out) {
    bool ok = true;
    for (int r = 0; r < kRoles; ++r) {
        const Role role = static_cast<Role>(r);
        if (file(role).empty()) {
            std::fprintf(stderr, "kesh_art: no font file given for \"%s\"\n", packName(role));
            ok = false;
            continue;
        }
        // The copy stands before the &&, so it runs even after an earlier role has failed.
        ok = out.copyFile(packName(role), file(role)) && ok;
    }
    return ok;
}

}  // namespace art
