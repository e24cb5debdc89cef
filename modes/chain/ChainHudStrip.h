#pragma once
// The bottom strip the modes' HUDs share: its picture, the empty bar and
// the bar that fills left to right over it.
namespace engine {
class Layer;
class ProgressBar;
}  // namespace engine

class ChainHudStrip {
public:
    ChainHudStrip() = delete;
    // Adds the strip's children to hud; the filling bar (null without its
    // picture) starts at percent.
    static engine::ProgressBar* build(engine::Layer* hud, float percent);
};
