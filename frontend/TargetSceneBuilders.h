#pragma once
// Who builds the scene behind each TargetScenes id. The loading hop and the
// splash ask here instead of naming the scenes themselves, so each screen
// is wired in one place (TargetSceneBuilders.cpp) as it lands, and tests can
// put scenes of their own behind an id.
#include <functional>

#include "frontend/TargetScenes.h"

namespace engine {
class Scene;
}

class TargetSceneBuilders {
public:
    using Builder = std::function<engine::Scene*()>;

    // True for the ids of the TargetScenes table.
    static bool isValid(int id);
    // The builder behind a valid id; empty for an invalid id and for a
    // screen that is not in the game yet.
    static Builder builderFor(int id);
    // Puts builder behind a valid id until restoreDefaults(); false (and
    // nothing changed) for an invalid id. An empty builder hides the id's
    // screen.
    static bool setBuilder(int id, Builder builder);
    static void restoreDefaults();
};
