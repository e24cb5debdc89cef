#pragma once
// The frames the level files name beyond the balls, with the sizes the
// placement assumes (the art generator draws them at these sizes): map
// covers in the "bubbles" sheet, widgets in "game_common", and the shooter
// and map star whose size decides where a level's points may go. Header
// only, shared with the art generator.
#include <string>
#include <vector>

struct DecorationFrame {
    const char* name;
    int width;
    int height;
    const char* look;
};

class DecorationFrames {
public:
    // Map covers: the covered stretch of track runs along the frame's width.
    static const std::vector<DecorationFrame>& covers();
    static const std::vector<DecorationFrame>& widgets();
    static const DecorationFrame* find(const std::string& name);

    // "shooter.png" .. "shooter4.png" and "shooter_bg.png".
    static constexpr int SHOOTER_SIZE = 120;
    // "large_star.png".
    static constexpr int STAR_SIZE = 64;
};

inline const std::vector<DecorationFrame>& DecorationFrames::covers() {
    static const std::vector<DecorationFrame> table = {
        {"npc_tunnel.png", 168, 96, "stone tunnel the track runs through, mouths at both short ends"},
        {"npc_bridge.png", 150, 90, "arched stone bridge over the track"},
        {"npc_leaves.png", 140, 100, "cluster of broad leaves lying over the track"},
        {"npc_rock.png", 132, 104, "mossy rock overhang above the track"},
    };
    return table;
}

inline const std::vector<DecorationFrame>& DecorationFrames::widgets() {
    static const std::vector<DecorationFrame> table = {
        {"widget_shell.png", 64, 64, "scallop shell"},
        {"widget_starfish.png", 72, 72, "orange starfish"},
        {"widget_coral.png", 80, 96, "branch of red coral"},
        {"widget_anchor.png", 72, 96, "small rusty anchor"},
        {"widget_lantern.png", 56, 88, "glass float lantern"},
    };
    return table;
}

inline const DecorationFrame* DecorationFrames::find(const std::string& name) {
    for (const auto* list : {&covers(), &widgets()}) {
        for (const DecorationFrame& f : *list) {
            if (name == f.name) return &f;
        }
    }
    return nullptr;
}
