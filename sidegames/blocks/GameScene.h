#pragma once
// The falling-blocks board: 13 columns (1-13) by 28 rows (0 at the bottom)
// of 16-unit cells, drawn at (16 x column, 16 x row). The board map and the
// list of settled blocks always hold the same cells. Played with the arrow
// keys; Pause and Back are text items in the right column.
#include <vector>

#include "engine/base/Ptr.h"
#include "engine/runtime/InputDispatcher.h"
#include "engine/scene/Layer.h"
#include "sidegames/blocks/Block.h"
#include "sidegames/blocks/Shape.h"

namespace engine {
class Scene;
}

class GameScene : public engine::Layer {
public:
    static constexpr int TAG_LEVEL = 110;
    static constexpr int TAG_SCORE = 111;
    static constexpr int TAG_BACK = 1;
    static constexpr int TAG_PAUSE = 2;
    static constexpr int kMaxCountedLines = 99;

    static engine::Scene* createScene();
    static GameScene* create();
    bool init() override;

    void menuCallBack(engine::Object* sender);
    void pushNextShape(float dt);
    void dropDown(float dt);
    // Directions: 1 or 4 down, 2 left, 3 right.
    bool checkBorder(int direction) const;
    bool isGameOver() const;
    void gameOver();
    void setMap();
    int calClearNum();
    void blockClear();
    void addScore(int rows);
    void onKey(int keyCode);

    // Kept beside the key handler's steps though nothing calls them.
    void createNextShape();
    void moveLeft();
    void moveRight();
    void roateShape();
    void moveDown();

    // A settled block at a cell, as setMap leaves one (prepared boards).
    void settleBlock(int column, int row, int type);

    int getScore() const { return m_score; }
    int getLevel() const { return m_level; }
    int getClearedLines() const { return m_clearedLines; }
    float getInterval() const { return m_interval; }
    Shape* getCurrentShape() const { return m_currentShape.get(); }
    Shape* getNextShape() const { return m_nextShape.get(); }
    bool isOccupied(int column, int row) const;
    const std::vector<engine::Ptr<Block>>& getSettledBlocks() const { return m_blocks; }
    std::vector<int>& getFullRows() { return m_fullRows; }
    engine::KeyListener* getKeyListener() const { return m_keyListener.get(); }

private:
    GameScene() = default;
    // Draws a piece type the way every draw does: the C generator seeded
    // with the wall clock's seconds, then rand() % 7.
    static int drawType();
    void showNext();

    int m_score = 0;
    int m_level = 1;
    int m_clearedLines = 0;
    float m_interval = 1.f;
    engine::Ptr<Shape> m_nextShape;
    engine::Ptr<Shape> m_currentShape;
    std::vector<int> m_fullRows;
    int m_map[Shape::kColumns][Shape::kRows] = {};
    std::vector<engine::Ptr<Block>> m_blocks;
    engine::Ptr<engine::KeyListener> m_keyListener;
};
