#pragma once
// The bubble grid's play layer, laid out for a 720 x 1280 window.
//
// Up to 11 rows of bubbles hang from the top; the ready bubble waits at the
// bottom with four waiting bubbles beside it. A touch released aims the
// ready bubble (10 to 170 degrees above the horizontal) and shoots it: each
// frame it moves 30 units, turning back at the side walls, until it reaches
// the top or comes within two radii of a placed bubble. It then settles in
// a grid cell, clears what it makes (a plain group of three or more, or the
// golden or silvery line), every bubble no longer hanging from row 0 falls
// away, and the first waiting bubble becomes the ready one.
//
// The layer owns its bubbles as children; the board, the waiting and ready
// slots and the placed list only point at them. m_colours holds the colours
// of the board's cells, for the searches.
#include <vector>

#include "engine/scene/Layer.h"
#include "sidegames/bubblegrid/Bubble.h"
#include "sidegames/bubblegrid/BubbleBoard.h"

namespace engine {
class Scene;
}

class RBubbleGameScene : public engine::Layer {
public:
    static constexpr int WAIT_SLOTS = 4;
    static constexpr float STEP = 30.f;  // one frame's move, in units of the shot direction

    static engine::Scene* scene();
    static RBubbleGameScene* create();

    bool init() override;
    // The flight step; scheduled by a shot, unscheduled when it lands.
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    // Aims from the ready bubble towards a point and shoots; false (nothing
    // happens) while a shot flies or there is no ready bubble.
    bool shootTowards(engine::Vec2 at);

    Bubble* randomBubble();
    Bubble* createBubble(BUBBLE_COLOR colour);

    bool initReadyBubble();
    bool initScheduler() { return true; }
    void setEnable() {}
    void setDisableEnable() {}
    void loop(float) {}
    void clear();

    bool isCollision();
    bool isCollisionWithBorder();
    bool isCollisionWithTopBorder(Bubble* bubble);
    static bool isCollisionWithBubble(engine::Vec2 p1, float r1, engine::Vec2 p2, float r2);
    void adjustBubblePosition();
    std::vector<RowCol> findClearBubble(Bubble* bubble);
    std::vector<RowCol> findSameBubble(Bubble* bubble);
    std::vector<RowCol> findGoldenBubble(Bubble* bubble);
    std::vector<RowCol> findSliveryBubble(Bubble* bubble);
    void execClearBubble(Bubble* bubble);
    void clearBubble(const std::vector<RowCol>& cells);
    std::vector<RowCol> checkFallBubble();
    void FallBubble(const std::vector<RowCol>& cells);
    void removeBubbleAction(Bubble* bubble);
    void downBubbleAction(Bubble* bubble);
    void changeWaitToReady();
    void callbackRemoveBubble(engine::Node* node);

    // Puts a bubble of the layer (added when it has no parent) on the board
    // at the cell's centre and appends it to the placed list.
    void putOnBoard(Bubble* bubble, RowCol cell);
    // A new ready bubble in place of the current one (which leaves the
    // layer), at the ready place.
    void setReadyBubble(Bubble* bubble);

    Bubble* boardAt(int row, int col) const;
    const BubbleBoard& colours() const { return m_colours; }
    Bubble* getReady() const { return m_curReady; }
    Bubble* getWait(int slot) const { return slot >= 1 && slot <= WAIT_SLOTS ? m_wait[slot - 1] : nullptr; }
    const std::vector<Bubble*>& placed() const { return m_listBubble; }
    engine::Vec2 getDirection() const { return m_real; }
    void setDirection(engine::Vec2 d) { m_real = d; }
    bool isFlying() const { return m_real != engine::Vec2::ZERO; }

protected:
    RBubbleGameScene();

private:
    bool initBoard();
    bool initWaitBubble();
    void takeOffBoard(RowCol cell);

    Bubble* m_board[BubbleGrid::MAX_ROWS][BubbleGrid::MAX_COLS] = {};
    BubbleBoard m_colours;
    Bubble* m_wait[WAIT_SLOTS] = {};
    Bubble* m_curReady = nullptr;
    std::vector<Bubble*> m_listBubble;
    engine::Vec2 m_real;
};
