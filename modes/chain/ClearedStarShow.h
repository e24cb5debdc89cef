#pragma once
// The star show of a level-cleared dialog, for every mode that has map
// stars. Each collected star flies in from three times its size and lands
// on its grey slot; a burst marks the first slot as star 1 or 2 sets off,
// a landed star when the next collected one is the one right after it, and
// star 3 whenever it lands. The show ends with the new-record mark (when
// the result is a record), then the end call.
#include <functional>
#include <map>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class ClearedStarShow {
public:
    struct Dialog {
        engine::Node* layer = nullptr;  // the cleared dialog
        int firstSlotTag = 101;         // slots of stars 1..3 are this tag + 0..2
        int markTag = 104;              // the hidden new-record mark
        int burstZ = 100;
        int starZ = 2;
    };

    // Missing keys are stars not collected. With stars below 1 the show is
    // skipped: the mark shows (when due) and ended runs at once.
    static void start(const Dialog& dialog, std::map<int, bool> collected, int stars, bool isNewRecord,
                      std::function<void()> ended);
    // A burst of stars at position on the dialog.
    static void showStarExploading(const Dialog& dialog, const engine::Vec2& position);
};
