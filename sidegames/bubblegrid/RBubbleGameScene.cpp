/*
 * Runs a bubble shooter from set-up through shot, landing and reload. init fills the board, the
 * ready place and the waiting slots; a released touch sets the direction m_real, which doubles as
 * the flying flag, and schedules update. On contact, update settles the shot, clears its group or
 * line, drops what lost its hold and moves the waiting bubbles up, in that order. m_board,
 * m_colours and m_listBubble describe the same placed bubbles, so they must change together.
 * Cleared and falling bubbles leave these records at once but remain children until their action
 * ends.
 */
#include "sidegames/bubblegrid/RBubbleGameScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kMinAim = 10.f * kPi / 180.f;
constexpr float kMaxAim = 170.f * kPi / 180.f;

Size window() { return Director::instance()->getWinSize(); }

}  // namespace

Scene* RBubbleGameScene::scene() {
    SideGames::enter("bubbles");
    Scene* scene = Scene::create();
    // When the layer can't be set up, the caller still gets a scene, only without the layer.
    if (RBubbleGameScene* layer = create()) scene->addChild(layer);
    return scene;
}

RBubbleGameScene* RBubbleGameScene::create() {
    auto* layer = new RBubbleGameScene();
    if (!layer->init()) {
        log("[RBubbleGameScene] set-up failed; the scene stays empty");
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

RBubbleGameScene::RBubbleGameScene() {
    AudioEngine& audio = Context::current().audio();
    audio.playBackgroundMusic("game_scene_bg.mp3", true);
    audio.playEffect("ready_go.mp3", false, 1.f, 0.f, 1.f);
    // Seeded in the constructor because init already draws random bubbles.
    std::srand(static_cast<unsigned>(wallClockSeconds()));
}

bool RBubbleGameScene::init() {
    if (!Layer::init()) return false;
    Sprite* background = Sprite::create("background1.jpg");
    if (!background) return false;
    background->setAnchorPoint({0.f, 0.f});
    background->setPosition(Vec2::ZERO);
    addChild(background);
    if (!initBoard() || !initReadyBubble() || !initWaitBubble()) return false;
    // Comes last, so a layer whose set-up failed never registers for touches.
    registerTouchHooks(true);
    return true;
}

// Fills rows 0 to 3, up to 11 + 10 + 11 + 10 = 42 bubbles. A bubble that can't be created ends
// only its own row; the result is false only when none was placed.
bool RBubbleGameScene::initBoard() {
    bool any = false;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < BubbleGrid::columnsIn(r); ++c) {
            Bubble* bubble = randomBubble();
            if (!bubble) break;  // the rest of the row stays empty
            putOnBoard(bubble, RowCol{r, c});
            any = true;
        }
    }
    return any;
}

bool RBubbleGameScene::initReadyBubble() {
    const Size win = window();
    m_curReady = randomBubble();
    if (!m_curReady) return false;
    m_curReady->setPosition(win.width / 2.f, win.height / 10.f);
    addChild(m_curReady);
    return true;
}

bool RBubbleGameScene::initWaitBubble() {
    const Size win = window();
    for (int k = 1; k <= WAIT_SLOTS; ++k) {
        Bubble* bubble = randomBubble();
        if (!bubble) return k > 1;  // the later slots stay empty
        // Slots run to the right of the centre: in a 720 x 1280 window they stand at x = 424, 488,
        // 552 and 616, with y = 64.
        bubble->setPosition(win.width / 2.f + 64.f * static_cast<float>(k), win.height / 20.f);
        addChild(bubble);
        m_wait[k - 1] = bubble;
    }
    return true;
}

// The remainder is 0 to 7, so silvery and golden bubbles come up as well as plain ones, but never
// BUBBLE_COLOR_NONE.
Bubble* RBubbleGameScene::randomBubble() { return createBubble(static_cast<BUBBLE_COLOR>(std::rand() % 8)); }

Bubble* RBubbleGameScene::createBubble(BUBBLE_COLOR colour) {
    Bubble* bubble = Bubble::create();
    if (!bubble || !bubble->initWithFile(Bubble::imageOf(colour))) return nullptr;
    // A new bubble starts as BUBBLE_COLOR_NONE, so the colour must be set here for the searches to
    // match its picture.
    bubble->setBubbleColor(colour);
    return bubble;
}

Bubble* RBubbleGameScene::boardAt(int row, int col) const {
    return BubbleGrid::isInside(row, col) ? m_board[row][col] : nullptr;
}

void RBubbleGameScene::putOnBoard(Bubble* bubble, RowCol cell) {
    // An occupied cell is left as it is, so a placed bubble can't be overwritten and lost from the
    // records.
    if (!bubble || !BubbleGrid::isInside(cell.row, cell.col) || m_board[cell.row][cell.col]) return;
    bubble->setPosition(BubbleGrid::cellCentre(cell.row, cell.col, window().height));
    if (!bubble->getParent()) addChild(bubble);
    bubble->setRowIndex(cell.row);
    bubble->setColumnIndex(cell.col);
    m_board[cell.row][cell.col] = bubble;
    m_colours.place(cell, bubble->getBubbleColor());
    m_listBubble.push_back(bubble);
}

void RBubbleGameScene::setReadyBubble(Bubble* bubble) {
    if (m_curReady) m_curReady->removeFromParent();
    m_curReady = bubble;
    if (!bubble) return;
    const Size win = window();
    bubble->setPosition(win.width / 2.f, win.height / 10.f);
    if (!bubble->getParent()) addChild(bubble);
}

// Undoes the records of putOnBoard but leaves the sprite in the layer, so that it can still fade
// or fall. The bubble also keeps its row and column numbers.
void RBubbleGameScene::takeOffBoard(RowCol cell) {
    Bubble* bubble = boardAt(cell.row, cell.col);
    if (!bubble) return;
    m_board[cell.row][cell.col] = nullptr;
    m_colours.remove(cell);
    m_listBubble.erase(std::remove(m_listBubble.begin(), m_listBubble.end(), bubble), m_listBubble.end());
}

// Resets the three board records together, so the searches and the collision test see an empty
// grid. The ready and waiting slots are not touched.
void RBubbleGameScene::clear() {
    for (auto& row : m_board) std::fill(std::begin(row), std::end(row), nullptr);
    m_colours.clearAll();
    m_listBubble.clear();
}

bool RBubbleGameScene::onTouchBegan(Touch*) { return true; }

void RBubbleGameScene::onTouchEnded(Touch* touch) {
    if (touch) shootTowards(touch->getLocation());
}

bool RBubbleGameScene::shootTowards(Vec2 at) {
    // One shot at a time: the flying bubble is still m_curReady, so a second touch would otherwise
    // redirect it in flight.
    if (!m_curReady || isFlying()) return false;
    const Vec2 from = m_curReady->getPosition();
    float angle = std::atan2(at.y - from.y, at.x - from.x);
    // Below the horizontal: the nearer end of the allowed arc.
    if (angle < -kPi / 2.f) angle = kMaxAim;
    // A touch at -45 degrees ends at 10 here. One at -135 was already turned to 170 above; without
    // that step the clamp would send it to 10, the wrong side.
    angle = std::clamp(angle, kMinAim, kMaxAim);
    // Cosine and sine give a vector of length 1, never zero, so isFlying holds from here until the
    // landing.
    m_real = Vec2(std::cos(angle), std::sin(angle));
    scheduleUpdate();
    return true;
}

void RBubbleGameScene::update(float) {
    if (!m_curReady) {
        m_real = Vec2::ZERO;
        unscheduleUpdate();
        return;
    }
    const float w = window().width;
    Vec2 p = m_curReady->getPosition();
    // Turn back only while moving into a wall, so a bubble that reached it
    // on a long step is not turned again on the next frame.
    if ((p.x <= BubbleGrid::RADIUS && m_real.x < 0.f) || (p.x >= w - BubbleGrid::RADIUS && m_real.x > 0.f))
        m_real.x = -m_real.x;
    // The move is a fixed 30 units a call whatever time has passed, so the speed follows the frame
    // rate.
    p = p + m_real * STEP;
    // Stops a step from ending beyond a wall: in a window 720 wide, x stays within 32 to 688.
    p.x = std::clamp(p.x, BubbleGrid::RADIUS, w - BubbleGrid::RADIUS);
    m_curReady->setPosition(p);
    if (!isCollision()) return;
    // Ends the flight, so that the next shot is accepted once update returns.
    m_real = Vec2::ZERO;
    // May leave m_curReady null when no cell is free; findClearBubble then returns an empty list.
    adjustBubblePosition();
    clearBubble(findClearBubble(m_curReady));
    // Has to follow the clearing, since checkFall judges the board with the cleared cells already
    // gone.
    FallBubble(checkFallBubble());
    unscheduleUpdate();
    // Comes last because m_curReady points at the landed bubble until here. The pointer is simply
    // replaced: that bubble now belongs to the board or is playing its removal.
    changeWaitToReady();
}

bool RBubbleGameScene::isCollision() {
    if (!m_curReady) return false;
    if (isCollisionWithTopBorder(m_curReady)) return true;
    const Vec2 p = m_curReady->getPosition();
    for (Bubble* b : m_listBubble)
        if (isCollisionWithBubble(p, BubbleGrid::RADIUS, b->getPosition(), BubbleGrid::RADIUS)) return true;
    return false;
}

bool RBubbleGameScene::isCollisionWithBorder() {
    if (!m_curReady) return false;
    const float x = m_curReady->getPosition().x;
    // Both comparisons are strict, so a bubble that update has clamped to exactly one radius from
    // a wall does not count as colliding.
    return x < BubbleGrid::RADIUS || x > window().width - BubbleGrid::RADIUS;
}

bool RBubbleGameScene::isCollisionWithTopBorder(Bubble* bubble) {
    return bubble && bubble->getPosition().y > window().height - BubbleGrid::RADIUS;
}

bool RBubbleGameScene::isCollisionWithBubble(Vec2 p1, float r1, Vec2 p2, float r2) {
    // Compares squares to avoid a root. With radii of 32 the limit is 64 squared, 4096: centres 60
    // apart (3600) collide, centres exactly 64 apart do not.
    return p1.distanceSquared(p2) < (r1 + r2) * (r1 + r2);
}

void RBubbleGameScene::adjustBubblePosition() {
    if (!m_curReady) return;
    const float h = window().height;
    const RowCol cell = m_colours.snap(m_curReady->getPosition(), h);
    if (cell.row < 0) {
        // No free cell around: the shot is dropped rather than stacked.
        m_curReady->removeFromParent();
        m_curReady = nullptr;
        return;
    }
    // snap returned an empty cell and m_colours matches m_board, so putOnBoard will not refuse it.
    putOnBoard(m_curReady, cell);
}

std::vector<RowCol> RBubbleGameScene::findClearBubble(Bubble* bubble) {
    if (!bubble || bubble->getBubbleColor() == BUBBLE_COLOR_NONE) return {};
    // The search goes by the bubble's stored cell. A bubble never placed has -1, -1, which reads
    // as empty and clears nothing.
    return m_colours.findClear(RowCol{bubble->getRowIndex(), bubble->getColumnIndex()});
}

std::vector<RowCol> RBubbleGameScene::findSameBubble(Bubble* bubble) {
    if (!bubble) return {};
    // Returns the whole group without the minimum of three that findClear applies.
    return m_colours.findSame(RowCol{bubble->getRowIndex(), bubble->getColumnIndex()});
}

std::vector<RowCol> RBubbleGameScene::findGoldenBubble(Bubble* bubble) {
    std::vector<RowCol> cells;
    // The bubble's own colour is not checked; the line is worked out from its cell alone.
    if (bubble) GetGoldenLine(bubble->getRowIndex(), bubble->getColumnIndex(), cells);
    return cells;
}

std::vector<RowCol> RBubbleGameScene::findSliveryBubble(Bubble* bubble) {
    std::vector<RowCol> cells;
    if (bubble) GetSliveryLine(bubble->getRowIndex(), bubble->getColumnIndex(), cells);
    return cells;
}

void RBubbleGameScene::execClearBubble(Bubble* bubble) { clearBubble(findClearBubble(bubble)); }

void RBubbleGameScene::clearBubble(const std::vector<RowCol>& cells) {
    for (const RowCol& cell : cells) {
        Bubble* bubble = boardAt(cell.row, cell.col);
        // Skips the empty cells of a golden or silvery line, and also the second entry of the
        // shot's own cell, which takeOffBoard has emptied by then. Each bubble therefore gets one
        // removal action.
        if (!bubble) continue;
        takeOffBoard(cell);
        removeBubbleAction(bubble);
    }
}

void RBubbleGameScene::removeBubbleAction(Bubble* bubble) {
    if (!bubble) return;
    // Removal comes 0.7 seconds after the call, 0.2 of waiting and 0.5 of fading. The bubble is
    // off the board meanwhile, so shots pass through it.
    bubble->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.5f),
                                       CallFuncN::create(this, &RBubbleGameScene::callbackRemoveBubble)));
}

std::vector<RowCol> RBubbleGameScene::checkFallBubble() { return m_colours.checkFall(); }

void RBubbleGameScene::FallBubble(const std::vector<RowCol>& cells) {
    for (const RowCol& cell : cells) {
        Bubble* bubble = boardAt(cell.row, cell.col);
        if (!bubble) continue;
        takeOffBoard(cell);
        downBubbleAction(bubble);
    }
}

void RBubbleGameScene::downBubbleAction(Bubble* bubble) {
    if (!bubble) return;
    const Vec2 p = bubble->getPosition();
    // Dividing the distance by 600 gives every bubble the same speed: from y = 500 it covers 600
    // units in 1 second, from y = 1100 it needs 2. The end at -100 is far enough below the window
    // to hide the whole bubble.
    bubble->runAction(Sequence::create(MoveTo::create((p.y + 100.f) / 600.f, Vec2(p.x, -100.f)),
                                       CallFuncN::create(this, &RBubbleGameScene::callbackRemoveBubble)));
}

void RBubbleGameScene::callbackRemoveBubble(Node* node) {
    if (node) node->removeFromParent();
}

void RBubbleGameScene::changeWaitToReady() {
    const Size win = window();
    m_curReady = m_wait[0];
    // The ready place of a 720 x 1280 window: half the width and a tenth of the height.
    if (m_curReady) m_curReady->setPosition(360.f, 128.f);
    for (int k = 1; k < WAIT_SLOTS; ++k) {
        // Moves each bubble one slot forward, front to back, so none is overwritten before it has
        // been moved. They are already children of the layer and only need new positions.
        m_wait[k - 1] = m_wait[k];
        if (m_wait[k - 1]) m_wait[k - 1]->setPosition(win.width / 2.f + 64.f * static_cast<float>(k), win.height / 20.f);
    }
    m_wait[WAIT_SLOTS - 1] = randomBubble();
    if (Bubble* last = m_wait[WAIT_SLOTS - 1]) {
        // 256 is 4 x 64, the offset initWaitBubble gives the fourth slot. Only this bubble is new,
        // so only it is added to the layer.
        last->setPosition(win.width / 2.f + 256.f, win.height / 20.f);
        addChild(last);
    }
}
