/*
 * Formats bytes as hex text, one at a time through a small buffer; the two cipher entry points
 * ignore their arguments.
 */
#include "model/DataEncryptUtil.h"

#include <cstdio>

std::string DataEncryptUtil::hex2str(const unsigned char* data, unsigned length, const char* separator,
                                     bool lowercase) {
    std::string out;
    if (!data) return out;
    const char* sep = separator ? separator : "";
    // Two hex digits plus the terminating zero that snprintf writes.
    char digits[3];
    for (unsigned i = 0; i < length; ++i) {
        // Bytes 0x0a and 0xff with ":" give "0a:ff".
        if (i > 0) out += sep;
        std::snprintf(digits, sizeof(digits), lowercase ? "%02x" : "%02X", static_cast<unsigned>(data[i]));
        out += digits;
    }
    return out;
}

std::string DataEncryptUtil::encrypt_des_ecb(const std::string&, const std::string&) { return std::string(); }

std::string DataEncryptUtil::decrypt_des_ecb(const std::string&, const std::string&) { return std::string(); }
