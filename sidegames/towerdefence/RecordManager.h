#pragma once
// The tower-defence records: integers in the settings store under "kill",
// "win" and "audio" (1 = sound off). Each change is flushed at once so a
// record is never lost to a later crash.
#include <string>

class RecordManager {
public:
    // 0 when the key is absent.
    static int GetKeyNum(const std::string& key);
    static void SetKeyNum(const std::string& key, int n);
    // "kill" 0, "win" 0, "audio" 1: a reset record reads as sound off.
    static void ResetKeyNum();
};
