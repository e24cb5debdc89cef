#pragma once
// The statistics screen: nine stored totals under their captions in one
// dialog, sliding in and out like the paged screens. Its leaderboard and
// achievements buttons sit in a hidden menu.
#include "frontend/SlidingScreen.h"

namespace engine {
class LabelBMFont;
class Menu;
class Scene;
class Touch;
}

class AchivementScene : public SlidingScreen {
public:
    // Tag of the dialog picture in the front layer.
    static constexpr int kDialogTag = 101;

    static engine::Scene* scene();

    bool init() override;
    // The title and the captions.
    void initLeftLabel();
    // The values.
    void initRightLabel();
    // A label of text in the front layer at z 5.
    engine::LabelBMFont* createWordLabel(const char* text);

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(int keyCode) override;
    // Never bound to a listener.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    void menuLeaderboardCallback(engine::Object* sender);
    void menuAchievementsCallback(engine::Object* sender);
    void menuBackCallback(engine::Object* sender);
    // Not used by the screen itself.
    void leaveScene();
    void leaveSceneCallback() override;

    engine::Menu* getCenterMenu() const { return m_centerMenu; }

private:
    AchivementScene() = default;
    void leaveToMenu();
    // Places one row's label against the dialog: row 0 at the middle, others
    // a whole step per row above (positive) or below.
    void placeRow(engine::LabelBMFont* label, int row, float step, bool right);

    engine::Menu* m_centerMenu = nullptr;
};
