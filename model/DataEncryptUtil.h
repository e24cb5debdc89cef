#pragma once
// Byte helpers beside the data-file reader. Nothing in the running game
// calls them.
#include <string>

class DataEncryptUtil {
public:
    // Each byte as two hex digits, separator between bytes (none at the
    // ends); "" for length 0.
    static std::string hex2str(const unsigned char* data, unsigned length, const char* separator, bool lowercase);
    // Named entry points without behaviour: the block cipher lives with the
    // core helpers. Both give an empty string.
    static std::string encrypt_des_ecb(const std::string& data, const std::string& key);
    static std::string decrypt_des_ecb(const std::string& data, const std::string& key);
};
