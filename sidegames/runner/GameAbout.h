#pragma once
// The runner's credits on a turned panel, with a back button that leads
// to the menu; the button is enabled when the layer is entered.
#include "engine/scene/Layer.h"

namespace engine {
class LabelTTF;
class MenuItemImage;
class Scene;
}  // namespace engine

class GameAbout : public engine::Layer {
public:
    static constexpr int CREDITS_TAG = 1;
    static constexpr int MENU_TAG = 4;

    static engine::Scene* scene();
    static GameAbout* create();
    // The credits text, one line for each part of the work.
    static const char* credits();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void menuBackCallback(engine::Object* sender);

    engine::LabelTTF* getCredits() const;
    engine::MenuItemImage* getBackItem() const { return m_back; }

private:
    GameAbout() = default;
    engine::MenuItemImage* m_back = nullptr;  // a grandchild
};
