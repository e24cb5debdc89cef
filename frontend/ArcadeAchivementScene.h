#pragma once
// The start screen of Arcade mode: the top-20 Arcade records, ten to a page,
// with badges for the first three, a play button that opens the Arcade play
// scene through the loading hop, a music switch and a back button.
#include "frontend/PagedScreen.h"

namespace engine {
class MenuItemSprite;
class Scene;
}

class ArcadeAchivementScene : public PagedScreen {
public:
    static constexpr int kRowsPerPage = 10;

    static engine::Scene* scene();

    ~ArcadeAchivementScene() override;
    bool init() override;
    // The table and its page dots.
    void initRightLabel();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(int keyCode) override;

    void menuNextCallback(engine::Object* sender);
    void menuBackCallback(engine::Object* sender);
    void menuMusicCallback(engine::Object* sender);
    void leaveScene();
    void leaveSceneCallback() override;

    int getLastPage() const { return m_lastPage; }
    bool isLeavingToMenu() const { return m_leaveToMenu; }
    engine::MenuItemSprite* getMusicItem() const { return m_musicItem; }

protected:
    float pageWidth() const override;
    int lastPage() const override { return m_lastPage; }
    bool takesTaps() const override { return false; }
    void beforePageDecision() override;
    void afterPageDecision() override;

private:
    ArcadeAchivementScene() = default;
    void leave(bool toMenu);

    int m_lastPage = 0;
    bool m_leaveToMenu = false;
    engine::MenuItemSprite* m_musicItem = nullptr;
};
