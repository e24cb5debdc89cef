/*
 * Ties the line names of a colour set to the string members behind them, so code that has just a
 * name can reach the text a setter writes. Both lookups go through one shared table of member
 * pointers. The names are also listed separately, and the two must cover the same names: a listed
 * name missing from the table would come back as null.
 */
#include "model/PathBgParams.h"

#include <map>

namespace {

using Field = std::string PathBgParams::*;

const std::map<std::string, Field>& fieldTable() {
    // Built on the first call and shared by all sets: a member pointer names a field, not an
    // object, and is bound to one only in field().
    static const std::map<std::string, Field> table = {
        {"pathM", &PathBgParams::pathM},
        {"pathR1", &PathBgParams::pathR1},
        {"pathR2", &PathBgParams::pathR2},
        {"pathR3", &PathBgParams::pathR3},
        {"pathR4", &PathBgParams::pathR4},
        {"pathR5", &PathBgParams::pathR5},
        {"pathR6", &PathBgParams::pathR6},
        {"pathR7", &PathBgParams::pathR7},
        {"pathR8", &PathBgParams::pathR8},
        {"pathR9", &PathBgParams::pathR9},
        {"pathR10", &PathBgParams::pathR10},
        {"pathR11", &PathBgParams::pathR11},
        {"pathR12", &PathBgParams::pathR12},
        {"pathR13", &PathBgParams::pathR13},
        {"pathR14", &PathBgParams::pathR14},
        {"pathR15", &PathBgParams::pathR15},
        {"pathR16", &PathBgParams::pathR16},
        {"pathR17", &PathBgParams::pathR17},
        {"pathR18", &PathBgParams::pathR18},
        {"pathR19", &PathBgParams::pathR19},
        {"pathR20", &PathBgParams::pathR20},
        {"pathR21", &PathBgParams::pathR21},
        {"pathR22", &PathBgParams::pathR22},
        {"pathL1", &PathBgParams::pathL1},
        {"pathL2", &PathBgParams::pathL2},
        {"pathL3", &PathBgParams::pathL3},
        {"pathL4", &PathBgParams::pathL4},
        {"pathL5", &PathBgParams::pathL5},
        {"pathL6", &PathBgParams::pathL6},
        {"pathL7", &PathBgParams::pathL7},
        {"pathL8", &PathBgParams::pathL8},
        {"pathL9", &PathBgParams::pathL9},
        {"pathL10", &PathBgParams::pathL10},
        {"pathL11", &PathBgParams::pathL11},
        {"pathL12", &PathBgParams::pathL12},
        {"pathL13", &PathBgParams::pathL13},
        {"pathL14", &PathBgParams::pathL14},
        {"pathL15", &PathBgParams::pathL15},
        {"pathL16", &PathBgParams::pathL16},
        {"pathL17", &PathBgParams::pathL17},
        {"pathL18", &PathBgParams::pathL18},
        {"pathL19", &PathBgParams::pathL19},
        {"pathL20", &PathBgParams::pathL20},
        {"pathL21", &PathBgParams::pathL21},
        {"pathL22", &PathBgParams::pathL22},
    };
    return table;
}

}  // namespace

PathBgParams* PathBgParams::create() { return new PathBgParams(); }

std::string* PathBgParams::field(const std::string& name) {
    auto it = fieldTable().find(name);
    // The pointer leads into this object: writing through it changes the member itself, and it
    // dies with the set. Matching is exact, so "pathR3" is found while "pathR03" gives null.
    return it == fieldTable().end() ? nullptr : &(this->*(it->second));
}

const std::string* PathBgParams::field(const std::string& name) const {
    auto it = fieldTable().find(name);
    return it == fieldTable().end() ? nullptr : &(this->*(it->second));
}

const std::vector<std::string>& PathBgParams::fieldNames() {
    static const std::vector<std::string> names = [] {
        // Written out instead of taken from the table, since a std::map walks its keys as text:
        // "pathL10" would come before "pathL2", and "pathM" after the L names.
        std::vector<std::string> out{"pathM"};
        for (int k = 1; k <= 22; ++k) out.push_back("pathR" + std::to_string(k));
        for (int k = 1; k <= 22; ++k) out.push_back("pathL" + std::to_string(k));
        return out;
    }();
    return names;
}
