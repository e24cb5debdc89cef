#pragma once
// Level selection of one Puzzle world: 100 levels, 25 to a page on four
// pages, each open level with its number and best stars, a lock on every
// level past the world's highest open level. A tap on an open level plays
// it through the loading hop; back slides out to the world selection.
// GoalLevelScene is the same screen for a Challenge pack; m_gameMode picks
// the records, the progress and the play scene.
#include "core/GameModes.h"
#include "frontend/PagedScreen.h"

namespace engine {
class Scene;
class Sprite;
}

class LevelScene : public PagedScreen {
public:
    static constexpr int kPages = 4;
    static constexpr int kLevels = 100;

    static engine::Scene* scene();

    ~LevelScene() override;
    bool init() override;
    // The headline, the page dots and the grid of the season.
    void initWithSeasonId(int season);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void onKeyReleased(int keyCode) override;

    void menuBackCallback(engine::Object* sender);
    void leaveSceneCallback() override;

    // Not used by the screen itself.
    void goToGameScene(int level);
    void leaveScene();

    int getSeason() const { return m_season; }
    int getGameMode() const { return m_gameMode; }
    // Where level k (1 to 100) stands in the page layer.
    static engine::Vec2 gridPosition(int level);

protected:
    LevelScene(GameModes mode, const char* name) : m_gameMode(mode), m_name(name) {}

    float pageWidth() const override;
    int lastPage() const override { return kPages - 1; }
    void tapAction(engine::Sprite* hit) override;

    int m_season = 1;
    int m_gameMode = GAME_MODE_PUZZLE;

private:
    LevelScene() : LevelScene(GAME_MODE_PUZZLE, "LevelScene") {}
    void leaveToSelection();

    const char* m_name;  // for the log lines
};
