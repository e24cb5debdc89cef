/*
 * Keeps one text per line and a line width as plain public members with setters. A text can be
 * written by its setter, directly, or through the pointer that field() returns; the three ways
 * reach the same string, so the last write wins. Nothing here parses or checks a text, so code
 * that reads the fields must cope with empty or malformed ones. To go through a whole set, take
 * the names from fieldNames() and pass each to field().
 */
#pragma once
// One colour set of the track background lines: a colour text
// ("r,g,b,a", numbers 0..1) per line name of a track. The play layers read
// the fields directly.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

// A new line name needs a member and a setter here, an entry in the name table and a place in
// fieldNames(); nothing but care keeps the last two in step.
class PathBgParams : public engine::Object {
public:
    // A new empty set holding one reference for the caller; not
    // autoreleased.
    static PathBgParams* create();

    // The setters take the text by value and move it in: a caller's named string is copied once
    // and left as it was, a temporary is just moved.
    void setPathM(std::string text) { pathM = std::move(text); }
    void setPathL1(std::string text) { pathL1 = std::move(text); }
    void setPathL2(std::string text) { pathL2 = std::move(text); }
    void setPathL3(std::string text) { pathL3 = std::move(text); }
    void setPathL4(std::string text) { pathL4 = std::move(text); }
    void setPathL5(std::string text) { pathL5 = std::move(text); }
    void setPathL6(std::string text) { pathL6 = std::move(text); }
    void setPathL7(std::string text) { pathL7 = std::move(text); }
    void setPathL8(std::string text) { pathL8 = std::move(text); }
    void setPathL9(std::string text) { pathL9 = std::move(text); }
    void setPathL10(std::string text) { pathL10 = std::move(text); }
    void setPathR1(std::string text) { pathR1 = std::move(text); }
    void setPathR2(std::string text) { pathR2 = std::move(text); }
    void setPathR3(std::string text) { pathR3 = std::move(text); }
    void setPathR4(std::string text) { pathR4 = std::move(text); }
    void setPathR5(std::string text) { pathR5 = std::move(text); }
    void setPathR6(std::string text) { pathR6 = std::move(text); }
    void setPathR7(std::string text) { pathR7 = std::move(text); }
    void setPathR8(std::string text) { pathR8 = std::move(text); }
    void setPathR9(std::string text) { pathR9 = std::move(text); }
    void setPathR10(std::string text) { pathR10 = std::move(text); }
    void setPathL11(std::string text) { pathL11 = std::move(text); }
    void setPathL12(std::string text) { pathL12 = std::move(text); }
    void setPathL13(std::string text) { pathL13 = std::move(text); }
    void setPathL14(std::string text) { pathL14 = std::move(text); }
    void setPathL15(std::string text) { pathL15 = std::move(text); }
    void setPathL16(std::string text) { pathL16 = std::move(text); }
    void setPathL17(std::string text) { pathL17 = std::move(text); }
    void setPathL18(std::string text) { pathL18 = std::move(text); }
    void setPathL19(std::string text) { pathL19 = std::move(text); }
    void setPathL20(std::string text) { pathL20 = std::move(text); }
    void setPathL21(std::string text) { pathL21 = std::move(text); }
    void setPathL22(std::string text) { pathL22 = std::move(text); }
    void setPathR11(std::string text) { pathR11 = std::move(text); }
    void setPathR12(std::string text) { pathR12 = std::move(text); }
    void setPathR13(std::string text) { pathR13 = std::move(text); }
    void setPathR14(std::string text) { pathR14 = std::move(text); }
    void setPathR15(std::string text) { pathR15 = std::move(text); }
    void setPathR16(std::string text) { pathR16 = std::move(text); }
    void setPathR17(std::string text) { pathR17 = std::move(text); }
    void setPathR18(std::string text) { pathR18 = std::move(text); }
    void setPathR19(std::string text) { pathR19 = std::move(text); }
    void setPathR20(std::string text) { pathR20 = std::move(text); }
    void setPathR21(std::string text) { pathR21 = std::move(text); }
    void setPathR22(std::string text) { pathR22 = std::move(text); }
    // Stored as given, with no lower limit: 0 or a negative width is kept too.
    void setLineWidth(int width) { lineWidth = width; }

    // The field of a line name ("pathM", "pathR1" .. "pathR22", "pathL1" ..
    // "pathL22"), or null for any other name.
    std::string* field(const std::string& name);
    // The same lookup for a const set; the text can be read through the result but not changed.
    const std::string* field(const std::string& name) const;
    // The 45 names in file order: "pathM", "pathR1" .. "pathR22", "pathL1" ..
    // "pathL22".
    static const std::vector<std::string>& fieldNames();

    // Starts empty, as the other texts do, so an empty string can mean never set or set to
    // nothing; field() returns a non-null pointer in both cases.
    std::string pathM;
    std::string pathL1;
    std::string pathL2;
    std::string pathL3;
    std::string pathL4;
    std::string pathL5;
    std::string pathL6;
    std::string pathL7;
    std::string pathL8;
    std::string pathL9;
    std::string pathL10;
    std::string pathR1;
    std::string pathR2;
    std::string pathR3;
    std::string pathR4;
    std::string pathR5;
    std::string pathR6;
    std::string pathR7;
    std::string pathR8;
    std::string pathR9;
    std::string pathR10;
    // The order of the members carries no meaning: lookups go by member pointer, so L11 to L22
    // standing after R10 changes nothing for field() or fieldNames().
    std::string pathL11;
    std::string pathL12;
    std::string pathL13;
    std::string pathL14;
    std::string pathL15;
    std::string pathL16;
    std::string pathL17;
    std::string pathL18;
    std::string pathL19;
    std::string pathL20;
    std::string pathL21;
    std::string pathL22;
    std::string pathR11;
    std::string pathR12;
    std::string pathR13;
    std::string pathR14;
    std::string pathR15;
    std::string pathR16;
    std::string pathR17;
    std::string pathR18;
    std::string pathR19;
    std::string pathR20;
    std::string pathR21;
    std::string pathR22;
    // Not one of the named lines: field("lineWidth") gives null, so a loop over fieldNames()
    // leaves the width out and it has to be handled separately.
    int lineWidth = 0;
};
