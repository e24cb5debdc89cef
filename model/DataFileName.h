#pragma once
// Names that data files give for other files (a level's path file, say)
// become part of a file path; only plain names are taken.
#include <string>

class DataFileName {
public:
    // 1 to 64 of [A-Za-z0-9_.-], no "..".
    static bool isSafe(const std::string& name);
};
