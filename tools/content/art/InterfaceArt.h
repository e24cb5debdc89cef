#pragma once
// Every interface frame: buttons, dialogs and their titles, the HUD, the
// selection screens' cards and grid, medals, help pages. One picture per
// frame name, so a frame copied into several sheets is the same everywhere.
#include <string>

#include "tools/content/art/Canvas.h"

namespace art {

class InterfaceArt {
public:
    // The picture of an interface frame; null for a name this class does not draw.
    static CanvasPtr draw(const std::string& frame);
};

}  // namespace art
