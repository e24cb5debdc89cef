/*
 * Builds two backgrounds on the first entry and keeps them scrolling in a loop. onEnter hangs
 * pictures and stars on each background and starts its first scroll; the callback at the end of a
 * scroll reaches restartScroll, which puts that background back on the right and queues the same
 * callback again. The tag given in onEnter is how the later steps find a background. draw reads
 * the current positions and fills a gap between the two.
 */
#include "sidegames/runner/GameObjMap.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Renderer.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// One row per background, one column per tile. buildBackground and roadTile both read it, so a
// changed number alters the picture and the answer together.
const int kRoads[2][GameObjMap::TILES] = {
    {-1, 1, 0, 2, -1, 1, 2, 3},
    {3, 3, -1, 3, -1, 3, 3, -1},
};

// Adds a picture to the background; a missing one is left out (Sprite logs it).
Sprite* addPiece(Node* bg, const char* file, Vec2 anchor, Vec2 at, bool mirrored = false) {
    Sprite* piece = Sprite::create(file);
    if (!piece) return nullptr;
    piece->setAnchorPoint(anchor);
    piece->setPosition(at);
    piece->setFlipX(mirrored);
    bg->addChild(piece, 1);
    return piece;
}

}  // namespace

GameObjMap* GameObjMap::create() {
    auto* map = new GameObjMap();
    if (!map->init()) {
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

int GameObjMap::roadTile(int background, int n) {
    if (background < 0 || background > 1 || n < 0 || n >= TILES) return 0;
    return kRoads[background][n];
}

// Before the first onEnter the lists are null, and so is the answer. A background other than 0 or
// 1 picks m_stars2 here but is turned away by the test below.
GameObjStar* GameObjMap::star(int background, int k) const {
    const auto& list = background == 0 ? m_stars1 : m_stars2;
    return list && (background == 0 || background == 1) ? list->at(k) : nullptr;
}

void GameObjMap::onEnter() {
    Node::onEnter();
    setContentSize(Size(960.f, 320.f));
    // The star list doubles as the "already built" mark: entering again must not add a second pair
    // of backgrounds or start a second scroll on them.
    if (m_stars1) return;
    const Size win = Director::instance()->getWinSize();
    m_stars1 = RefArray<GameObjStar>::create();
    m_stars2 = RefArray<GameObjStar>::create();
    for (int index = 0; index < 2; ++index) {
        Node* bg = Sprite::create("back_1.png");
        // Without the picture a plain node takes its place, so the tag, the scroll and the stars
        // still work; draw skips it, having no texture to stretch.
        if (!bg) bg = Node::create();
        bg->setScale(0.5f);
        bg->setAnchorPoint({0.f, 1.f});
        bg->setPosition(index == 0 ? 0.f : win.width, win.height);
        addChild(bg, 0, index);
        buildBackground(bg, index);
    }
    // Background 0 starts on screen and has half the way to go: 480 units in 10 s is the same 48 a
    // second as 960 in 20 s. Unequal speeds would pull the two apart.
    background(0)->runAction(
        Sequence::create(MoveBy::create(10.f, Vec2(-480.f, 0.f)), CallFunc::create(this, &GameObjMap::bg1change)));
    background(1)->runAction(
        Sequence::create(MoveBy::create(20.f, Vec2(-960.f, 0.f)), CallFunc::create(this, &GameObjMap::bg2change)));
}

void GameObjMap::buildBackground(Node* bg, int index) {
    m_water[index] = addPiece(bg, "back_5.png", {0.f, 0.f}, {0.f, -124.f});
    auto& stars = index == 0 ? m_stars1 : m_stars2;
    // Places are in the background's own units: star 4 stands at 172 + 192 * 4 = 940, and half its
    // 36.5 box takes it to 958.25. At half scale the stars are 96 map units apart.
    for (int k = 0; k < STARS; ++k) {
        GameObjStar* s = GameObjStar::create();
        s->setPosition(172.f + 192.f * static_cast<float>(k), 350.f);
        bg->addChild(s, 3);
        stars->append(s);
    }
    // Seven tiles end at 7 * 128 = 896; an eighth would reach 1024, or 512 map units, past the 480
    // between the backgrounds.
    for (int i = 0; i < TILES - 1; ++i) {
        const float x = 128.f * static_cast<float>(i);
        switch (kRoads[index][i]) {
            // The first piece stands on y 0 and the second hangs below it, because their anchors
            // are at the bottom and the top.
            case 0:
                addPiece(bg, "road_2.png", {0.f, 0.f}, {x, 0.f});
                addPiece(bg, "road_3.png", {0.f, 1.f}, {x, 0.f});
                addPiece(bg, "back_2.png", {0.5f, 0.f}, {x + 64.f, 117.f});
                break;
            // Kind 1 leaves the first 26 units of its tile empty; kind 2 uses the same two
            // pictures mirrored, from the tile's very start.
            case 1:
                addPiece(bg, "road_1.png", {0.f, 0.f}, {x + 26.f, 0.f});
                addPiece(bg, "road_4.png", {0.f, 1.f}, {x + 26.f, 0.f});
                break;
            case 2:
                addPiece(bg, "road_1.png", {0.f, 0.f}, {x, 0.f}, true);
                addPiece(bg, "road_4.png", {0.f, 1.f}, {x, 0.f}, true);
                addPiece(bg, "enemy.png", {0.5f, 0.f}, {x + 64.f, 112.f});
                break;
            case 3:
                addPiece(bg, "road_5.png", {0.f, 0.f}, {x, 0.f});
                break;
            default:
                break;
        }
    }
}

// Runs as the last step of a scroll and starts the next, so the loop lasts only while each
// sequence ends in its callback. From 480 the move ends at 480 - 960 = -480, where the next
// restart picks it up.
void GameObjMap::restartScroll(int index) {
    Node* bg = background(index);
    if (!bg) return;
    bg->setPosition(480.f, 320.f);
    bg->runAction(Sequence::create(MoveBy::create(20.f, Vec2(-960.f, 0.f)),
                                   CallFunc::create(this, index == 0 ? &GameObjMap::bg1change : &GameObjMap::bg2change)));
    for (int k = 0; k < STARS; ++k)
        if (GameObjStar* s = star(index, k)) s->set_visable(true);
}

namespace {

// Stretches the last texel column of a picture whose right edge stands at
// `right` (map units) to `gapEnd`, and a unit under each side, so no
// renderer's rounding of the edges leaves a pixel out. The column is a whole
// texel wide: every renderer then copies it.
void stretchRightEdge(Renderer& renderer, const Transform2D& world, const Sprite& picture,
                      const Transform2D& toMap, float right, float gapEnd) {
    const Texture* texture = picture.getTexture();
    Vertex edge[4];
    // Without a texture width there is no texel size to work out, and without a quad no edge to
    // copy.
    if (!texture || texture->width() <= 0.f || !picture.worldQuad(toMap, edge)) return;
    const float u1 = edge[1].u;
    // Steps one texel inward from the right edge. A mirrored picture has its larger u on the left,
    // so there the step is added instead of taken away.
    const float u0 = u1 + (edge[0].u < u1 ? -1.f : 1.f) / texture->width();
    // With right at 380 and gapEnd at 380.8 the strip runs from 379 to 381.8.
    const float x0 = right - 1.f, x1 = gapEnd + 1.f;
    const Vec2 corners[4] = {{x0, edge[1].y}, {x1, edge[1].y}, {x0, edge[3].y}, {x1, edge[3].y}};
    const float us[4] = {u0, u1, u0, u1};
    const float vs[4] = {edge[1].v, edge[1].v, edge[3].v, edge[3].v};
    Vertex hem[4];
    for (int i = 0; i < 4; ++i) {
        // The corners are in map units, as toMap was given to worldQuad; world is applied only
        // here, so applying it earlier too would move the strip twice.
        const Vec2 p = world.apply(corners[i]);
        hem[i] = Vertex{p.x, p.y, us[i], vs[i], edge[1].color};
    }
    renderer.drawQuad(&picture, texture->handle(), picture.getBlendFunc(), hem);
}

}  // namespace

void GameObjMap::draw(Renderer& renderer, const Transform2D& world) {
    // Drawn before the backgrounds, so only a gap between them shows it.
    for (int index = 0; index < 2; ++index) {
        auto* bg = dynamic_cast<Sprite*>(background(index));
        const Node* next = background(1 - index);
        if (!bg || !next || !bg->isVisible()) continue;
        const Transform2D toMap = bg->nodeToParentTransform();
        const float right = toMap.apply(Vec2(bg->getContentSize().width, 0.f)).x;
        const float gapEnd = next->getPositionX();
        // Only the left background can pass. With pictures 960 wide at x -100 and 380.8, the left
        // one ends at 380 and leaves 0.8 to fill; the right one ends at 860.8, far beyond the
        // other's -100.
        if (gapEnd <= right) continue;
        // The backdrop, then the water drawn on it up to its right edge.
        stretchRightEdge(renderer, world, *bg, toMap, right, gapEnd);
        const Sprite* water = m_water[index];
        if (!water || !water->isVisible()) continue;
        const Transform2D waterToMap = toMap * water->nodeToParentTransform();
        Vertex quad[4];
        // The strip starts at the background's edge, so water ending elsewhere would be smeared
        // from the wrong place; a quarter unit allows for float rounding.
        if (water->worldQuad(waterToMap, quad) && std::fabs(quad[1].x - right) < 0.25f)
            stretchRightEdge(renderer, world, *water, waterToMap, right, gapEnd);
    }
}

void GameObjMap::bg1change() { restartScroll(0); }
void GameObjMap::bg2change() { restartScroll(1); }
