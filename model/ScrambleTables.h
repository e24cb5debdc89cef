#pragma once
// The three scramble tables and the step of the data files. The reader
// (DataReadUtil) and the writer (DataWriteUtil, used by the content
// generator and the tests) share this header, so a file written by one is
// always read by the other. This is obfuscation, not protection.
#include <cstddef>

class ScrambleTables {
public:
    static constexpr std::size_t TABLE_LENGTH = 40;
    // The table index advances by this much from one byte to the next;
    // coprime to 40, so every character of a table takes part.
    static constexpr unsigned STEP = 7;

    // Type 1: path files, type 2: level task files, any other: the third
    // table (the path colour file uses type 3).
    static const char* table(int type) {
        switch (type) {
            case 1: return PATH_TABLE;
            case 2: return LEVEL_TABLE;
            default: return OTHER_TABLE;
        }
    }

private:
    static constexpr const char PATH_TABLE[] = "qND5QRM$@Ip1(WPu,9s%;L!AofXV/~vJ}zxm<dlt";
    static constexpr const char LEVEL_TABLE[] = ")mDRFS@=h5Y~y%MfVQ.X[ps09vHLO/|^!7kE#1jo";
    static constexpr const char OTHER_TABLE[] = "RgY'j4+CD#s^v3-AKO[_S(xG>6cWpbyJ%~ldFtPf";
    static_assert(sizeof(PATH_TABLE) == TABLE_LENGTH + 1, "40 characters per table");
    static_assert(sizeof(LEVEL_TABLE) == TABLE_LENGTH + 1, "40 characters per table");
    static_assert(sizeof(OTHER_TABLE) == TABLE_LENGTH + 1, "40 characters per table");
};
