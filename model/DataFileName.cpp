/*
 * Checks a name by length and allowed characters; slashes are not among them, so a name cannot
 * carry a directory.
 */
#include "model/DataFileName.h"

bool DataFileName::isSafe(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    if (name.find("..") != std::string::npos) return false;
    for (char c : name) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}
