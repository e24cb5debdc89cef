#pragma once
// Writes data files the way DataReadUtil opens them: a zip archive made with
// minizip's writer, scrambled byte by byte with the table of the file's type
// and the seed from the file's name. The content generator writes the
// game's files with it, and tests make their fixtures with it.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class DataWriteUtil {
public:
    using Entry = std::pair<std::string, std::string>;  // name, contents

    // A zip archive holding the entries in order (deflated, fixed dates, so
    // the same input always gives the same bytes). Empty when minizip fails.
    static std::vector<uint8_t> zipEntries(const std::vector<Entry>& entries);
    // The inverse of DataReadUtil::decrypt without the seed text: the bytes
    // combined with the table of type, seeded from the name in path.
    static std::vector<uint8_t> scramble(const std::string& path, const std::vector<uint8_t>& bytes, int type);
    // One entry "data.json" holding text, zipped and scrambled.
    static std::vector<uint8_t> encode(const std::string& path, const std::string& text, int type);
    // Writes bytes to file, creating its folders; false (one log line) when
    // it cannot.
    static bool writeFile(const std::string& file, const std::vector<uint8_t>& bytes);
};
