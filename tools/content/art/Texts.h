#pragma once
// The UI text dictionary "fonts/text_en.plist": key to plain English words.
#include "tools/content/art/Output.h"

namespace art {

class Texts {
public:
    static bool writeAll(Output& out);
};

}  // namespace art
