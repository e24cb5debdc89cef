#pragma once
// The whole art pack: which frame goes into which sheet, and every other
// file beside the sheets.
#include <string>
#include <vector>

#include "tools/content/art/Backgrounds.h"
#include "tools/content/art/Output.h"

namespace art {

class Pack {
public:
    // Writes everything; false once anything could not be written.
    static bool writeAll(Output& out);

    static bool writeSheets(Output& out);
    // One map background per row of the data generator's texture table.
    static bool writeMaps(Output& out);

    // The look of the table's texture for a world theme (1..6) and variant.
    static Look worldLook(int theme, int variant);
};

}  // namespace art
