#pragma once
// Opens the game's scrambled data files: each is a zip archive whose bytes
// were combined, one by one, with a character of a type-selected table (see
// ScrambleTables). The result is the text of the archive's entry.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class DataReadUtil {
public:
    // The text inside the file at the full path; empty on any failure, with
    // one line on standard error. Type 1: path file, 2: level task file,
    // anything else: the path colour file's table.
    static std::string readDataForPath(const std::string& path, int type);
    // The same for the file's bytes already read (path gives the seed).
    static std::string readData(const std::string& path, const std::vector<uint8_t>& data, int type);

    // The seed text of path, then each byte descrambled.
    static std::string decrypt(const std::string& path, const uint8_t* data, std::size_t length, int type);
    static std::string decrypt(const std::string& path, const std::vector<uint8_t>& data, int type);

    // The digits of the file name ("0" when there are none).
    static std::string replaceNonDigits(const std::string& path);
    // The seed of a seed text, taken modulo the table length digit by digit,
    // so a long digit string cannot overflow. Equal to the decimal value
    // mod 40 for every digit string.
    static unsigned seedFromText(const std::string& seedText);

    // Table index of byte i: (seed + step * i) mod 40, computed so that it
    // neither overflows nor goes negative.
    static unsigned getIndex(unsigned seed, std::size_t i);
    static char getKeyByIndex(unsigned seed, std::size_t i, int type);

    // Removes leading and trailing blanks (space, \t, \n, \v, \f, \r).
    static void trim(std::string& text);

    // Largest text taken from one archive; a bigger entry is treated as a
    // broken file rather than exhausting memory.
    static constexpr std::size_t MAX_TEXT = 4u * 1024u * 1024u;
};
