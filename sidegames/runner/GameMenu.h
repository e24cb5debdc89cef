#pragma once
// The runner's menu: new game, continue (both start a run), about, and a
// sound switch. The items are made disabled; the menu grows in when the
// layer is entered and menuEnter then enables them.
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class MenuItemImage;
class Scene;
}  // namespace engine

class GameMenu : public engine::Layer {
public:
    static constexpr int MENU_TAG = 3;

    static engine::Scene* scene();
    static GameMenu* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    void menuEnter();
    void menuNewGameCallback(engine::Object* sender);
    void menuContinueCallback(engine::Object* sender);
    void menuAboutCallback(engine::Object* sender);
    // Off: the "off" pictures and the music stops. On: the "on" pictures;
    // the music is not started again.
    void menuSoundCallback(engine::Object* sender);

    bool isSound() const { return m_issound; }
    engine::Menu* getMenu() const;
    engine::MenuItemImage* getSoundItem() const { return m_soundItem; }

private:
    GameMenu() = default;

    bool m_issound = true;
    engine::MenuItemImage* m_soundItem = nullptr;  // a grandchild
};
