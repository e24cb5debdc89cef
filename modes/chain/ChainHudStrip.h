#pragma once
// The bottom strip the modes' HUDs share: its picture, the empty bar and
// the bar that fills left to right over it; the level and score labels over
// the strip; and the making of a HUD layer.
#include <string>

#include "engine/scene/Layer.h"

namespace engine {
class LabelBMFont;
class ProgressBar;
}  // namespace engine

class ChainHudStrip {
public:
    ChainHudStrip() = delete;
    // Adds the strip's children to hud; the filling bar (null without its
    // picture) starts at percent.
    static engine::ProgressBar* build(engine::Layer* hud, float percent);

    // The level label (left-aligned, "0") and the score label showing score
    // with its centre at scoreY, both in the default font at 0.9, added to hud.
    struct Labels {
        engine::LabelBMFont* level;
        engine::LabelBMFont* score;
    };
    static Labels addLabels(engine::Layer* hud, const std::string& score, float scoreY);

    // hud made a layer, built by build(hud) and autoreleased; null (hud
    // deleted) when the layer cannot be made.
    template <class Hud, class Build>
    static Hud* made(Hud* hud, Build build) {
        if (!hud->engine::Layer::init()) {
            delete hud;
            return nullptr;
        }
        build(hud);
        hud->autorelease();
        return hud;
    }
};
