/*
 * Shows a chess game and turns taps and buttons into calls on the board logic. The board decides
 * first; then the scene copies the changed records into the sprites and animates them. A tap
 * selects a stone or starts a slide, and the end of the slide calls moveComplete, which ends the
 * turn on the board and hides a captured stone. The board's busy flag spans both the opening slide
 * and each move, so input during an animation is turned away. The sprites stay children of the
 * layer for the whole game, hidden rather than removed, so undo and New can reuse them.
 */
#include "sidegames/chess/SceneChess.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MenuItemToggle.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "sidegames/SideGames.h"

namespace {

// Kept outside the scene object so that the switch outlives a scene and the next one can show it.
int g_soundFlag = 0;
constexpr float kStartSlide = 1.f;
constexpr float kMoveSlide = 0.5f;
// Lifts the selection marker and the win picture above the stones, whose order rises by just one
// during a slide.
constexpr int kTop = 1000;

// A point of the window: rand() / (RAND_MAX + 1.0) keeps it inside on any
// C library.
engine::Vec2 randomPoint(const engine::Size& size) {
    const double x = static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
    const double y = static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
    return {static_cast<float>(size.width * x), static_cast<float>(size.height * y)};
}

}  // namespace

int SceneChess::soundFlag() { return g_soundFlag; }
// Changes only the number; the music itself is started and stopped in Voice.
void SceneChess::setSoundFlag(int flag) { g_soundFlag = flag; }

engine::Scene* SceneChess::scene(bool sideFlag) {
    SideGames::enter("chess");
    engine::Scene* scene = engine::Scene::create();
    if (SceneChess* layer = create(sideFlag)) scene->addChild(layer);
    return scene;
}

SceneChess* SceneChess::create(bool sideFlag) {
    auto* layer = new SceneChess();
    if (!layer->init(sideFlag)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool SceneChess::init(bool sideFlag) {
    if (!engine::Layer::init()) return false;
    m_board = ChessBoard(sideFlag);
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    const float w = size.width, h = size.height;

    if (engine::Sprite* floor = engine::Sprite::create("floor.jpg")) {
        floor->setPosition(w / 2.f, h / 2.f);
        const engine::Size s = floor->getContentSize();
        if (s.width > 0 && s.height > 0) {
            floor->setScaleX(w / s.width);
            floor->setScaleY(h / s.height);
        }
        addChild(floor);
    }
    if (engine::Sprite* plate = engine::Sprite::create("background.png")) {
        plate->setAnchorPoint({0.f, 0.f});
        plate->setPosition(m_plateOffset);
        const float ph = plate->getContentSize().height;
        // Scales by height alone, which keeps the proportions and leaves 10 above and below: at a
        // window height of 520 the plate becomes 500 high.
        if (ph > 0) plate->setScale((h - 2.f * 10.f) / ph);
        addChild(plate);
    }
    for (int id = 0; id < ChessBoard::kStones; ++id) {
        Stone* stone = Stone::create(id, sideFlag);
        // A stone is required, unlike the pictures: the other methods use all 32 entries without a
        // null check.
        if (!stone) return false;
        m_stones[static_cast<size_t>(id)] = stone;
        addChild(stone);
    }
    scatterStones();

    m_selected = engine::Sprite::create("selected.png");
    // An empty sprite stands in for a missing picture, so later code can use the pointer without a
    // null check. The win picture below gets the same treatment.
    if (!m_selected) m_selected = engine::Sprite::create();
    m_selected->setVisible(false);
    m_selected->setScale(0.8f);
    addChild(m_selected.get(), kTop);

    struct Button {
        const char* image;
        void (SceneChess::*fn)(engine::Object*);
        float y;
    };
    const Button buttons[] = {{"new.jpg", &SceneChess::New, 180.f},       {"start.jpg", &SceneChess::Start, 120.f},
                              {"regret.jpg", &SceneChess::Back, 60.f},    {"pause.jpg", &SceneChess::Pause, 0.f},
                              {"difficulty.jpg", &SceneChess::Difficulty, -60.f}};
    std::vector<engine::MenuItem*> items;
    for (const Button& b : buttons) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(b.image, b.image, this, b.fn);
        // A button without its image is left out; the others keep their places because each has
        // its own fixed height.
        if (!item) continue;
        item->setPosition(190.f, b.y);
        items.push_back(item);
    }
    engine::MenuItemImage* open = engine::MenuItemImage::create("openVolice.png", "openVolice.png");
    engine::MenuItemImage* close = engine::MenuItemImage::create("closeVolice.png", "closeVolice.png");
    // The toggle needs both pictures. Without one of them it is not built and m_voice stays null.
    if (open && close) {
        m_voice = engine::MenuItemToggle::createWithItems({open, close}, this, &SceneChess::Voice);
        // The toggle shows the switch as it stands, also after re-entry.
        m_voice->setSelectedIndex(g_soundFlag ? 1 : 0);
        m_voice->setPosition(190.f, -120.f);
        items.push_back(m_voice.get());
    }
    addChild(engine::Menu::createWithArray(items));

    if (engine::LabelTTF* voice = engine::LabelTTF::createWithSystemFont("Voice", "Arial", 25)) {
        voice->setColor(engine::Color3B::BLACK);
        voice->setPosition(w / 2.f + 120.f, h / 2.f - 120.f);
        addChild(voice);
    }

    m_win = engine::Sprite::create("yingjiemian.png");
    if (!m_win) m_win = engine::Sprite::create();
    m_win->setPosition(w / 2.f, h / 2.f);
    m_win->setVisible(false);
    addChild(m_win.get());

    registerTouchHooks(false);
    return true;
}

void SceneChess::scatterStones() {
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    for (auto& stone : m_stones) {
        // The hidden stone waits at a random point, from which Start lets it slide to its place on
        // the board.
        stone->setPosition(randomPoint(size));
        stone->setVisible(false);
    }
}

// Copies the record only. Position and visibility of the sprite are left to the caller, which may
// want to animate them.
void SceneChess::syncStone(int id) { m_stones[static_cast<size_t>(id)]->setRecord(m_board.stone(id)); }

engine::Vec2 SceneChess::getStonePos(int x, int y) const {
    // Point (4, 0) gives 46 * 4 + 60 = 244 across and 33 up. The cast to int would drop a fraction
    // if the spacing were not a whole number.
    const float px = static_cast<float>(static_cast<int>(m_d * static_cast<float>(x))) + m_stoneOffset.x;
    const float py = static_cast<float>(static_cast<int>(m_d * static_cast<float>(y))) + m_stoneOffset.y;
    return {px, py};
}

bool SceneChess::getClickPos(const engine::Vec2& point, int& x, int& y) const {
    for (int column = 0; column <= 8; ++column)
        for (int row = 0; row <= 9; ++row) {
            const engine::Vec2 p = getStonePos(column, row);
            // The radius is 23 and neighbours stand 46 apart, so the circles never overlap and the
            // order of the loops does not matter. A tap in the middle of a cell, such as (83, 56),
            // is about 32.5 from the nearest points and hits none; x and y then stay unchanged.
            if (std::hypot(p.x - point.x, p.y - point.y) < m_d / 2.f) {
                x = column;
                y = row;
                return true;
            }
        }
    return false;
}

void SceneChess::setSelectId(int id) {
    // The board refuses -1 and stones of the side not to move, so a tap on an empty point leaves
    // the marker as it was.
    if (!m_board.setSelectId(id)) return;
    m_selected->setPosition(m_stones[static_cast<size_t>(id)]->getPosition());
    m_selected->setVisible(true);
}

void SceneChess::moveStone(int moveId, int killId, int x, int y) {
    const int before = m_board.getSelectId();
    switch (m_board.moveStone(moveId, killId, x, y)) {
        case ChessBoard::MoveResult::Refused: return;
        case ChessBoard::MoveResult::Reselected:
            // The board has already switched the selection; this call brings the marker along. A
            // tap on the stone already selected changes nothing.
            if (m_board.getSelectId() != before) setSelectId(m_board.getSelectId());
            return;
        case ChessBoard::MoveResult::Moved: break;
    }
    syncStone(moveId);
    Stone* stone = m_stones[static_cast<size_t>(moveId)].get();
    // Raised by one so that the stone slides over its neighbours; moveComplete lowers it again.
    reorderChild(stone, stone->getLocalZOrder() + 1);
    // The captured stone's ID rides along as the call's data.
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(killId));
    // The callback must follow the slide in the same sequence: until it runs, the board stays busy
    // and refuses further moves. Going through intptr_t, a killId of -1 comes back as -1.
    stone->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMoveSlide, getStonePos(x, y)),
        engine::CallFuncND::create(this, &SceneChess::moveComplete, data)));
}

void SceneChess::moveComplete(engine::Node* node, void* data) {
    const int killId = static_cast<int>(reinterpret_cast<intptr_t>(data));
    if (node && node->getParent() == this) reorderChild(node, node->getLocalZOrder() - 1);
    // Has to come before syncStone, which would otherwise copy a record in which the captured
    // stone is still alive.
    const bool general = m_board.moveComplete(killId);
    if (killId >= 0 && killId < ChessBoard::kStones) {
        syncStone(killId);
        // Hidden, not removed, because Back shows the same sprite again at the point where it was
        // taken.
        m_stones[static_cast<size_t>(killId)]->setVisible(false);
        if (general) {
            reorderChild(m_win.get(), kTop);
            m_win->setVisible(true);
        }
    }
    m_selected->setVisible(false);
}

bool SceneChess::onTouchBegan(engine::Touch*) { return true; }

void SceneChess::onTouchEnded(engine::Touch* touch) {
    // Hidden stones stand unseen on their points: no tap may reach them.
    if (!m_stonesShown || m_board.isBusy()) return;
    int x = 0, y = 0;
    // Board points are in the layer's own coordinates, so the touch is converted first. A tap off
    // the points ends here and keeps the selection.
    if (!getClickPos(convertToNodeSpace(touch->getLocation()), x, y)) return;
    const int id = getStone(x, y);
    // With the near side to move, a tap on its BING at (0, 3) selects it, and a second tap on the
    // empty point (0, 4) calls moveStone with a killId of -1.
    if (m_board.getSelectId() == -1) {
        setSelectId(id);
    } else {
        moveStone(m_board.getSelectId(), id, x, y);
    }
}

void SceneChess::Start(engine::Object*) {
    if (m_board.isBusy()) return;
    for (int id = 0; id < ChessBoard::kStones; ++id) {
        // Taken stones stay off the board.
        if (m_board.stone(id).dead) continue;
        Stone* stone = m_stones[static_cast<size_t>(id)].get();
        stone->setVisible(true);
        stone->runAction(engine::MoveTo::create(kStartSlide, getStonePos(m_board.stone(id).x, m_board.stone(id).y)));
    }
    m_stonesShown = true;
    // Busy for as long as the stones slide, so that a move cannot start a second slide on a stone
    // still on its way. As Start itself refuses a busy board, this timer cannot cut short a move
    // under way.
    m_board.setBusy(true);
    scheduleOnce("startSlide", [this](float) { m_board.setBusy(false); }, kStartSlide);
}

void SceneChess::New(engine::Object*) {
    // Also needed for the loop below to end: Back removes one step per call, but none while the
    // board is busy. Once the steps are used up, the stones are alive on their home points and red
    // is to move.
    if (m_board.isBusy()) return;
    while (!m_board.steps().empty()) Back(nullptr);
    m_board.clearSelection();
    m_selected->setVisible(false);
    m_win->setVisible(false);
    scatterStones();
    m_stonesShown = false;
}

void SceneChess::Back(engine::Object*) {
    if (m_board.steps().empty()) return;
    // Copied, since the board's back() removes the step from the vector and a reference would
    // dangle.
    const Step step = m_board.steps().back();
    if (!m_board.back()) return;
    syncStone(step.moveid);
    // Set at once, without a slide, so undo does not need the busy flag.
    m_stones[static_cast<size_t>(step.moveid)]->setPosition(getStonePos(step.xFrom, step.yFrom));
    m_selected->setVisible(false);
    if (step.killid != -1) {
        syncStone(step.killid);
        m_stones[static_cast<size_t>(step.killid)]->setVisible(true);
        // Play goes on after a general falls, so the other may fall too: the
        // picture stays while either is still taken.
        if (m_board.stone(step.killid).type == ChessBoard::JIANG) m_win->setVisible(generalTaken());
    }
}

bool SceneChess::generalTaken() const {
    for (int id = 0; id < ChessBoard::kStones; ++id)
        if (m_board.stone(id).type == ChessBoard::JIANG && m_board.stone(id).dead) return true;
    return false;
}

void SceneChess::Pause(engine::Object*) {}

void SceneChess::Difficulty(engine::Object*) {}

void SceneChess::Voice(engine::Object*) {
    engine::AudioEngine& audio = engine::Context::current().audio();
    if (g_soundFlag == 0) {
        audio.playBackgroundMusic("floor.wav", true);
        g_soundFlag = 1;
    } else {
        // Reached for any flag other than 0, including one set through setSoundFlag.
        audio.stopBackgroundMusic();
        g_soundFlag = 0;
    }
}
