#pragma once
// The seven ball colours (letters a to g) with their marks, and the
// interface colours shared by buttons, panels and lettering.
#include "tools/content/art/Color.h"
#include "tools/content/art/Paint.h"

namespace art {

struct BallColor {
    char letter;
    Color base;
    Mark mark;
    Color markColor;
};

inline const BallColor& ballColor(int index) {
    static const BallColor colors[7] = {
        {'a', Color::hex(0xE8542B), Mark::Circle, Color::hex(0xFFF4EC)},
        {'b', Color::hex(0xF2B21C), Mark::Triangle, Color::hex(0x6E3F00)},
        {'c', Color::hex(0x2BB673), Mark::Square, Color::hex(0xF0FFF6)},
        {'d', Color::hex(0x3BA3E6), Mark::Diamond, Color::hex(0xF2FAFF)},
        {'e', Color::hex(0x2F5FD0), Mark::Star, Color::hex(0xF3F6FF)},
        {'f', Color::hex(0xC9509E), Mark::Cross, Color::hex(0xFFF2FA)},
        {'g', Color::hex(0xE9E6DF), Mark::Heart, Color::hex(0x4B5566)},
    };
    return colors[index];
}

namespace ui {
// Sea-glass interface: deep teal panels, warm gold accents, coral actions.
inline const Color kInk = Color::hex(0x14283A);          // outlines of lettering
inline const Color kPanelTop = Color::hex(0x2D6F8E);
inline const Color kPanelBottom = Color::hex(0x173E5C);
inline const Color kPanelRim = Color::hex(0xBFE8F2);
inline const Color kGoldTop = Color::hex(0xFFE27A);
inline const Color kGoldBottom = Color::hex(0xF09A18);
inline const Color kCoralTop = Color::hex(0xFF9A6B);
inline const Color kCoralBottom = Color::hex(0xE0482D);
inline const Color kGreenTop = Color::hex(0x8EE38A);
inline const Color kGreenBottom = Color::hex(0x2E9E55);
inline const Color kBlueTop = Color::hex(0x7FD0FF);
inline const Color kBlueBottom = Color::hex(0x2A78C8);
inline const Color kPurpleTop = Color::hex(0xD9A0F0);
inline const Color kPurpleBottom = Color::hex(0x8048B8);
inline const Color kSand = Color::hex(0xF6E7C6);
}  // namespace ui

}  // namespace art
