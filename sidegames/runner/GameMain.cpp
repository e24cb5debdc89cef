/*
 * Runs the play layer: init builds road, hero, score and the hidden game-over display, then
 * schedules update. Each update first tests whether the hero falls, then collects stars from the
 * background under it. A fall travels through the hero: isherodrop sets its hurt state, and the
 * hero calls setover on this layer. The over flag set there is what the hero reads to refuse
 * further touches.
 */
#include "sidegames/runner/GameMain.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "sidegames/runner/GameMark.h"
#include "sidegames/runner/GameMenu.h"
#include "sidegames/runner/RunnerPages.h"
#include "sidegames/runner/GameObjHero.h"
#include "sidegames/runner/GameObjMap.h"
#include "sidegames/SideGames.h"

using namespace engine;

Scene* GameMain::scene() {
    SideGames::enter("runner");
    Scene* scene = Scene::create();
    if (GameMain* layer = create()) scene->addChild(layer);
    return scene;
}

GameMain* GameMain::create() {
    auto* layer = new GameMain();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameMain::init() {
    if (!Layer::init()) return false;
    const Size win = Director::instance()->getWinSize();

    m_map = GameObjMap::create();
    m_map->setAnchorPoint({0.f, 1.f});
    m_map->setPosition(0.f, win.height);
    addChild(m_map, 0);

    m_hero = GameObjHero::create();
    m_hero->setScale(0.5f);
    m_hero->setPosition(HERO_X, 160.f);
    addChild(m_hero, 1);

    m_gamemark = GameMark::create();
    addChild(m_gamemark, 4);

    m_gameover = Sprite::create("gameover.png");
    // An empty sprite stands in for a missing picture, so setover can use m_gameover without a
    // check.
    if (!m_gameover) m_gameover = Sprite::create();
    m_gameover->setAnchorPoint({0.5f, 0.5f});
    m_gameover->setPosition(win.width / 2.f, win.height / 2.f + 70.f);
    m_gameover->setVisible(false);
    m_gameover->setScale(0.5f);
    addChild(m_gameover, 5);

    Menu* menu = Menu::create();
    if (MenuItemImage* back = MenuItemImage::create("back.png", "back.png", this, &GameMain::menuBackCallback)) {
        back->setPosition(win.width / 2.f, win.height / 2.f - 50.f);
        back->setScale(0.5f);
        menu->addChild(back);
    }
    menu->setPosition(Vec2::ZERO);
    // Hidden and disabled until setover, which has to undo both.
    menu->setVisible(false);
    menu->setEnabled(false);
    addChild(menu, 5, BACK_MENU_TAG);

    m_isover = false;
    // Comes last, when the children that update works on exist.
    scheduleUpdate();
    return true;
}

void GameMain::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    Director::instance()->setDepthTest(false);
}

Menu* GameMain::getBackMenu() const { return dynamic_cast<Menu*>(getChildByTag(BACK_MENU_TAG)); }

int GameMain::backgroundUnderHero() const {
    const Node* bg1 = m_map ? m_map->background(0) : nullptr;
    const float a = bg1 ? bg1->getPosition().x : 0.f;
    // Background 0 is 480 wide and holds the hero while its left edge lies between -380 and 100.
    // At -400 it ends at x 80, so the answer is 1. Without a map or background the edge counts as
    // 0, which gives 0.
    return a <= HERO_X && HERO_X <= a + 480.f ? 0 : 1;
}

bool GameMain::isherodrop() {
    // Only a running hero can fall: a jump carries it over gaps, and a hurt hero is not hurt again
    // until its blink ends.
    if (!m_hero || !m_map || m_hero->getState() != 0) return false;
    const int under = backgroundUnderHero();
    const Node* bg = m_map->background(under);
    if (!bg) return false;
    // Column of the 64-wide road tile below the hero, counted from the background's left edge.
    // With the background at -150 this is 250 / 64 = 3.9, so column 3.
    const int n = static_cast<int>(std::trunc((HERO_X - bg->getPosition().x) / 64.f));
    if (GameObjMap::roadTile(under, n) != -1) return false;
    // Reaches setover before returning, through the hero's parent.
    m_hero->setState(2);
    return true;
}

namespace {

// The rows a node's content box covers in the layer, through every scale
// and move above it (the runner turns nothing).
void drawnRows(const Node& node, float& low, float& high) {
    const float a = node.convertToWorldSpace(Vec2::ZERO).y;
    const float b = node.convertToWorldSpace(Vec2(0.f, node.getContentSize().height)).y;
    low = std::min(a, b);
    high = std::max(a, b);
}

}  // namespace

bool GameMain::heroReachesStar(const GameObjStar& star) const {
    // The pictures as drawn, so a star is taken where the player sees the
    // hero touch it; a missing picture falls back to its node's box.
    const Node* body = m_hero->getBody();
    const Node* picture = star.getPicture();
    float heroLow = 0.f, heroHigh = 0.f, starLow = 0.f, starHigh = 0.f;
    drawnRows(body ? *body : static_cast<const Node&>(*m_hero), heroLow, heroHigh);
    drawnRows(picture ? *picture : static_cast<const Node&>(star), starLow, starHigh);
    // Strict comparison: pictures whose edges just meet, such as rows 130 to 190 and 190 to 210,
    // do not touch.
    return heroLow < starHigh && starLow < heroHigh;
}

// Expects m_map to be set, which update checks before calling.
void GameMain::takeStars() {
    const int under = backgroundUnderHero();
    const Node* bg = m_map->background(under);
    if (!bg) return;
    const float x = bg->getPosition().x;
    for (int k = 0; k < GameObjMap::STARS; ++k) {
        GameObjStar* star = m_map->star(under, k);
        // Hiding a star on pickup is what keeps it from scoring again on the next update.
        if (!star || !star->get_visable()) continue;
        const float starX = x + 86.f + 96.f * static_cast<float>(k);
        // Stars stand 96 apart and the reach is 58 to either side, so two can count in one update.
        // With the background at -34, stars 0 and 1 lie at 52 and 148, both 48 from the hero.
        if (std::fabs(HERO_X - starX) < 58.f && heroReachesStar(*star)) {
            star->set_visable(false);
            m_gamemark->addnumber(200);
        }
    }
}

void GameMain::update(float) {
    if (!m_hero || !m_map) return;
    isherodrop();
    takeStars();
}

// Treats the points as centres and the sizes as half extents. Half widths 20 and 30 collide at a
// horizontal distance of 49 but not at 50.
bool GameMain::isCollion(Vec2 p1, Vec2 p2, float w1, float h1, float w2, float h2) {
    return std::fabs(p1.x - p2.x) < w1 + w2 && std::fabs(p1.y - p2.y) < h1 + h2;
}

void GameMain::setover() {
    if (Menu* menu = getBackMenu()) {
        menu->setVisible(true);
        menu->setEnabled(true);
        // Both displays restart from scale 0 and grow for half a second, the picture back to the
        // 0.5 it got in init.
        menu->setScale(0.f);
        menu->runAction(ScaleTo::create(0.5f, 1.f));
    }
    m_gameover->setVisible(true);
    m_gameover->setScale(0.f);
    m_gameover->runAction(ScaleTo::create(0.5f, 0.5f));
    m_isover = true;
}

void GameMain::menuBackCallback(Object*) {
    RunnerPages::turnTo(GameMenu::scene(), true);
}
