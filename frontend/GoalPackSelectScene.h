#pragma once
// Challenge pack selection: "Beginner", "Medium" and "Advanced" and a
// closing "coming" page. A pack opens when the Challenge star total reaches
// its mark; an open pack slides out to its level grid on a tap, a locked one
// pulses its hint. Back slides out to the main menu.
#include "core/GameModes.h"
#include "frontend/PagedScreen.h"

namespace engine {
class Scene;
class Sprite;
}

class GoalPackSelectScene : public PagedScreen {
public:
    static engine::Scene* scene();

    ~GoalPackSelectScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(int keyCode) override;

    void menuBackCallback(engine::Object* sender);
    void leaveSceneCallback() override;
    // Opens pack n: its level grid after the slide-out.
    void goToLevelScene(int pack);

    // Not used by the screen itself.
    void leaveScene();

    int getPageCount() const { return m_pageCount; }

protected:
    float pageWidth() const override;
    int lastPage() const override { return m_pageCount - 1; }
    void tapAction(engine::Sprite* hit) override;

private:
    GoalPackSelectScene() = default;
    void leaveToMenu();

    GameModes m_mode = GAME_MODE_CHALLENGE;
    int m_pageCount = 4;
    engine::Sprite* m_lastLockHint = nullptr;  // written, never read
};
