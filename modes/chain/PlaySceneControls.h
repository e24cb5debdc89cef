#pragma once
// What the Arcade and Challenge play scenes do alike with the chain layer
// and their switches: the touch road to the shooter, the sound and music
// switches, and the double-speed switch of the roll drivers.
#include <functional>

namespace engine {
class Object;
class Touch;
}  // namespace engine
class ChainGameLayer;

class PlaySceneControls {
public:
    PlaySceneControls() = delete;

    // The shooter turns toward the touch.
    static void aim(ChainGameLayer* layer, engine::Touch* touch);
    // A tap on the shooter swaps its balls, a tap on another shooter point
    // moves the shooter there, any other tap fires; each step only while
    // playing() still holds.
    static void tap(ChainGameLayer* layer, engine::Touch* touch, const std::function<bool()>& playing);
    // sender: the switch button, whose face follows the setting.
    static void toggleSound(engine::Object* sender);
    // Music back on starts the game track.
    static void toggleMusic(engine::Object* sender);
    // The roll drivers at half their intervals (doubled) or at the level's
    // own; sender's face follows.
    static void setDoubleSpeed(ChainGameLayer* layer, engine::Object* sender, bool doubled);
};
