/*
 * Creates grid bubbles that start without colour or cell, and maps colours to picture names. The
 * caller sets the colour, picture and cell afterwards.
 */
#include "sidegames/bubblegrid/Bubble.h"

#include <array>

#include "core/GameUtils.h"

namespace {

// Built once, when the program starts.
const std::array<std::string, 8> kImages = [] {
    std::array<std::string, 8> names;
    for (int c = 0; c < 8; ++c) names[static_cast<size_t>(c)] = "bubble_" + std::to_string(c) + ".png";
    return names;
}();

}  // namespace

Bubble* Bubble::create() {
    auto* bubble = new Bubble();
    if (!bubble->init()) {
        delete bubble;
        return nullptr;
    }
    bubble->autorelease();
    return bubble;
}

const std::string& Bubble::imageOf(int colour) {
    // Must outlive the call, because the function returns a reference.
    static const std::string none;
    // The range test comes before the index, so BUBBLE_COLOR_NONE (8) gives the empty name.
    return colour >= 0 && colour < 8 ? kImages[static_cast<size_t>(colour)] : none;
}

bool Bubble::init() {
    if (!Sprite::init()) return false;
    m_color = BUBBLE_COLOR_NONE;
    m_row = -1;
    m_col = -1;
    return true;
}

void Bubble::randomColor() { m_color = static_cast<BUBBLE_COLOR>(GameUtils::random(1, 6)); }
