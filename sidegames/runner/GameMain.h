#pragma once
// The runner's play layer: the road scrolls under a hero standing at x 100;
// a gap under the running hero hurts it, which ends the game (setover); a
// star whose picture the hero's picture touches adds 200. Nothing stops at
// game over: the road, this layer's update and the scoring go on, and each
// later fall runs setover again. The layout is fixed for a 480 x 320 window.
#include "engine/scene/Layer.h"

namespace engine {
class Menu;
class Scene;
class Sprite;
}  // namespace engine
class GameObjHero;
class GameObjMap;
class GameObjStar;
class GameMark;

class GameMain : public engine::Layer {
public:
    static constexpr float HERO_X = 100.f;
    static constexpr int BACK_MENU_TAG = 25;

    static engine::Scene* scene();
    static GameMain* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;

    // Shows and grows the back button and the game-over picture; sets over.
    void setover();
    bool isOver() const { return m_isover; }
    void menuBackCallback(engine::Object* sender);

    // The fall test: a running hero over a gap of the background under it
    // is hurt. True when it was.
    bool isherodrop();
    static bool isCollion(engine::Vec2 p1, engine::Vec2 p2, float w1, float h1, float w2, float h2);
    // The background (0 or 1) under the hero.
    int backgroundUnderHero() const;

    GameObjHero* getHero() const { return m_hero; }
    GameObjMap* getMap() const { return m_map; }
    GameMark* getMark() const { return m_gamemark; }
    engine::Sprite* getGameOverPicture() const { return m_gameover; }
    engine::Menu* getBackMenu() const;

private:
    GameMain() = default;
    void takeStars();
    // The hero's drawn picture and the star's share a row of the layer.
    bool heroReachesStar(const GameObjStar& star) const;

    // Children, so weak.
    GameObjHero* m_hero = nullptr;
    bool m_isover = false;
    GameObjMap* m_map = nullptr;
    GameMark* m_gamemark = nullptr;
    engine::Sprite* m_gameover = nullptr;
};
