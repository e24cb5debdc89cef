#pragma once
// The flights of the map stars that Puzzle and Challenge levels share: in
// from the screen centre to a star point, from there to the star's HUD
// slot, and the picture a star settles into at its slot.
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class CallFuncN;
class Node;
class Sprite;
}  // namespace engine

class MapStarFlight {
public:
    MapStarFlight() = delete;

    // Map star k (1 to 3) grows in at the screen centre, spinning, and flies
    // to a star point: star 1 takes one of the first three points, star 2 one
    // of the first two left, star 3 the first left; the points taken by 1 and
    // 2 go. Added to layer at z with tag k; landed runs on arrival. Null,
    // logged under name, when no point or picture is left.
    static engine::Sprite* flyIn(engine::Node* layer, int k, std::vector<engine::Vec2>& points, int z,
                                 const char* name, std::function<void(engine::Node*)> landed);
    // A pulse after 0.2 s and, meanwhile, the 1 s flight to slot; then landed.
    static void toSlot(engine::Sprite* star, const engine::Vec2& slot, engine::CallFuncN* landed);
    // A star at its slot stops and shows frame; null when node is no sprite.
    static engine::Sprite* settle(engine::Node* node, const char* frame);
    // The slot (0 to 2) of a star by its tag k.
    static size_t slotOf(const engine::Node* star);
};
