#pragma once
// Puzzle world selection: six worlds and a closing "coming" page, one to a
// page. A world opens when the Puzzle star total reaches its mark; an open
// world shows its own stars and opens its level grid on a tap, a locked one
// shows a lock and pulses its hint.
#include "frontend/PagedScreen.h"

namespace engine {
class Scene;
class Sprite;
}

class WorldSelectScene : public PagedScreen {
public:
    static engine::Scene* scene();

    ~WorldSelectScene() override;
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(int keyCode) override;

    void menuBackCallback(engine::Object* sender);

    // Not used by the screen itself.
    void goToLevelScene(int world);
    void leaveScene();
    void leaveSceneCallback() override;

    int getPageCount() const { return m_pageCount; }

protected:
    float pageWidth() const override;
    int lastPage() const override { return m_pageCount - 1; }
    void tapAction(engine::Sprite* hit) override;

private:
    WorldSelectScene() = default;
    void leaveToMenu();

    int m_pageCount = 7;
    engine::Sprite* m_lastLockHint = nullptr;  // written, never read
};
