#pragma once
// The main menu: continue, Puzzle, Arcade and Challenge, the statistics and
// help screens, the music and sound switches, and an exit dialog on the back
// key. A tap on a navigation item slides the items off the screen and opens
// its screen 0.5 s later. Five side-game items are part of the menu but
// stay hidden, so they never take a tap.
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class ColorLayer;
class Menu;
class MenuItemSprite;
class Scene;
}

class MenuScene : public engine::Layer {
public:
    // Tags of the main items; one handler dispatches on them.
    enum ItemTag : int {
        TAG_CONTINUE = 1001,
        TAG_PUZZLE = 1002,
        TAG_CHALLENGE = 1003,
        TAG_ARCADE = 1004,
        TAG_ACHI = 1005,
        TAG_HELP = 1006,
        TAG_SOUND = 1007,
        TAG_MUSIC = 1008,
        TAG_R_BUBBLE = 1011,
        TAG_R_TOVEL = 1012,
        TAG_R_CHESS = 1013,
        TAG_R_DIZHU = 1014,
        TAG_R_VORN = 1015,
        TAG_T_DEF = 1016,  // no item carries it
    };

    // A new scene with the menu; without the layer when its set-up fails.
    static engine::Scene* scene();

    ~MenuScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The back key opens and closes the exit dialog.
    void onKeyReleased(int keyCode) override;

    // Every tagged item.
    void menuTouchCallback(engine::Object* sender);
    // What the tapped item opens, 0.5 s after the tap.
    void menuContinueCallback();
    void menuPuzzleCallback();
    void menuChallengeCallback();
    void menuArcadeCallback();
    void menuAchivementCallback();
    void menuHelpCallback();
    void menuRBubbleCallback();
    void menuRtovelCallback();
    void menuRChessCallback();
    void menuRDizhuCallback();
    void menuRVornCallback();
    void menuTDefCallback();
    // The two switches.
    void menuMusicCallback(engine::Object* sender);
    void menuSoundCallback(engine::Object* sender);
    // The exit dialog's items.
    void menuCloseCallback(engine::Object* sender);
    void menuCancelCallback(engine::Object* sender);
    void menuRateMeCallback(engine::Object* sender);

    // Not used by the menu itself.
    void goToScreen(engine::Node* node, const engine::Vec2& p);
    void leaveScreen(engine::Node* node, const engine::Vec2& p);
    void shake(engine::Node* node);
    void spriteShakeCallback(engine::Node* node);
    void menuMoreGamesCallback(engine::Object* sender);
    void sunLightingCallback();
    void spriteMoveFinished(engine::Node* node);

    engine::Menu* getMainMenu() const { return m_mainMenu; }
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }
    engine::MenuItemSprite* getSoundItem() const { return m_soundItem; }
    engine::ColorLayer* getDimLayer() const { return m_dimLayer; }
    engine::Layer* getExitLayer() const { return m_exitLayer; }
    bool isExitDialogShown() const { return m_exitDialogShown; }
    // True from a navigation tap on; the scene is replaced soon after.
    bool isLeaving() const { return m_leaving; }

private:
    void buildMainItems();
    void buildExitDialog();
    void showExitDialog();
    void hideExitDialog();

    engine::MenuItemSprite* m_musicItem = nullptr;
    engine::MenuItemSprite* m_soundItem = nullptr;
    engine::ColorLayer* m_dimLayer = nullptr;
    engine::Layer* m_exitLayer = nullptr;
    engine::Menu* m_mainMenu = nullptr;
    bool m_exitDialogShown = false;
    bool m_leaving = false;
};
