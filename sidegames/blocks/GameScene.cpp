/*
 * Runs the board as a loop of two timers. pushNextShape makes the waiting piece current, draws
 * another and starts dropDown, which lowers the piece one row per tick until checkBorder refuses.
 * The piece is then copied into settled blocks, full rows are removed and scored, and
 * pushNextShape is scheduled again. Keys act on the current piece between ticks. m_map and
 * m_blocks describe the same settled cells and must change together; m_map's column index is one
 * less than the board column.
 */
#include "sidegames/blocks/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/runtime/Context.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemFont.h"
#include "engine/scene/Scene.h"
#include "engine/services/Clock.h"
#include "sidegames/SideGames.h"
#include "sidegames/blocks/MainMenu.h"
#include "sidegames/blocks/Pause.h"
#include "sidegames/blocks/ShapeTable.h"

namespace {

// The same cell as the spawn column and row below, in units: 6 × 16 = 96 and 24 × 16 = 384. Change
// both together.
constexpr float kSpawnX = 96.f, kSpawnY = 384.f;
constexpr int kSpawnColumn = 6, kSpawnRow = 24;
constexpr float kPreviewX = 272.f, kPreviewY = 368.f;
const int kLinePoints[4] = {40, 100, 300, 1200};
// Seconds per row for levels 1 to 10, at index level - 1.
const float kIntervals[10] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.1f, 0.05f, 0.01f, 0.005f, 0.0001f};
const char* const kFont = "fonts/Marker Felt.ttf";

engine::LabelTTF* blackLabel(const char* text, float x, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, 30);
    if (!label) return nullptr;
    label->setColor(engine::Color3B::BLACK);
    label->setPosition(x, y);
    return label;
}

}  // namespace

engine::Scene* GameScene::createScene() {
    // Has to precede create, because init reads the visible size and loads bg.png by its plain
    // name.
    SideGames::enter("blocks");
    engine::Scene* scene = engine::Scene::create();
    if (GameScene* layer = create()) scene->addChild(layer);
    return scene;
}

GameScene* GameScene::create() {
    auto* layer = new GameScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GameScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    const float w = size.width, h = size.height;

    if (engine::Sprite* bg = engine::Sprite::create("bg.png")) {
        bg->setAnchorPoint({0.f, 0.f});
        bg->setPosition(0.f, 0.f);
        addChild(bg);
    }
    // Centre of the right column: about 326 on the 380-unit area, clear of the board, whose last
    // cell ends at 224.
    const float x = 6.f * w / 7.f;
    if (auto* l = blackLabel("Level", x, 8.f * h / 13.f)) addChild(l);
    if (auto* l = blackLabel("1", x, 7.f * h / 13.f)) addChild(l, 0, TAG_LEVEL);
    if (auto* l = blackLabel("Score", x, 6.f * h / 14.f)) addChild(l);
    if (auto* l = blackLabel("0", x, 5.f * h / 14.f)) addChild(l, 0, TAG_SCORE);

    engine::MenuItemFont* pause = engine::MenuItemFont::create("Pause", this, &GameScene::menuCallBack);
    pause->setColor(engine::Color3B::BLACK);
    pause->setTag(TAG_PAUSE);
    pause->setPosition(x, h / 9.f);
    engine::MenuItemFont* back = engine::MenuItemFont::create("Back", this, &GameScene::menuCallBack);
    back->setColor(engine::Color3B::BLACK);
    back->setTag(TAG_BACK);
    back->setPosition(x, 2.f * h / 9.f);
    engine::Menu* menu = engine::Menu::create(pause, back);
    menu->setPosition(0.f, 0.f);
    addChild(menu);

    m_keyListener = engine::KeyListener::create();
    m_keyListener->onKeyPressed = [this](int code) { onKey(code); };
    engine::Context::current().input().addKeyListener(m_keyListener.get(), this);

    m_interval = 1.f;
    m_clearedLines = 0;
    // The first piece waits in the preview until the timer below makes it current.
    createNextShape();
    scheduleOnce(&GameScene::pushNextShape, 0.1f);
    return true;
}

int GameScene::drawType() {
    std::srand(static_cast<unsigned>(engine::wallClockSeconds()));
    return std::rand() % 7;
}

void GameScene::showNext() {
    if (!m_nextShape) return;
    m_nextShape->setPosition(kPreviewX, kPreviewY);
    addChild(m_nextShape.get());
}

void GameScene::createNextShape() {
    m_nextShape = Shape::create(drawType());
    showNext();
}

void GameScene::pushNextShape(float) {
    // The piece is already a child since showNext, so it is only moved. Take it before
    // createNextShape, which overwrites m_nextShape.
    m_currentShape = m_nextShape;
    if (m_currentShape) {
        m_currentShape->setPosition(kSpawnX, kSpawnY);
        m_currentShape->setColumn(kSpawnColumn);
        m_currentShape->setRow(kSpawnRow);
    }
    createNextShape();
    // Settled blocks in the spawn cells end the game here, before dropDown is scheduled.
    if (isGameOver()) {
        gameOver();
        return;
    }
    engine::log("%f", static_cast<double>(m_interval));
    // The interval is read only here, so a level gained by clearing rows speeds up the next piece.
    schedule(&GameScene::dropDown, m_interval);
}

bool GameScene::isOccupied(int column, int row) const {
    // Cells outside the board count as free, so callers that care about walls and floor test them
    // separately.
    if (column < 1 || column > Shape::kColumns || row < 0 || row >= Shape::kRows) return false;
    return m_map[column - 1][row] != 0;
}

bool GameScene::isGameOver() const {
    if (!m_currentShape) return false;
    for (const auto& b : m_currentShape->getBlocks())
        if (isOccupied(m_currentShape->getColumn() + b->getColumn(), m_currentShape->getRow() + b->getRow()))
            return true;
    return false;
}

// Looks one step ahead for each block of the piece, and a single blocked block refuses the whole
// move. A block's cell is the piece's cell plus the block's own offset: a piece at column 6 with
// an offset of 1 is tested at column 7. An unknown direction is allowed; having no piece is not.
bool GameScene::checkBorder(int direction) const {
    if (!m_currentShape) return false;
    for (const auto& b : m_currentShape->getBlocks()) {
        const int column = m_currentShape->getColumn() + b->getColumn();
        const int row = m_currentShape->getRow() + b->getRow();
        switch (direction) {
            case 1:
            case 4:
                if (row <= 0 || isOccupied(column, row - 1)) return false;
                break;
            case 2:
                if (column <= 1 || isOccupied(column - 1, row)) return false;
                break;
            case 3:
                if (column >= Shape::kColumns || isOccupied(column + 1, row)) return false;
                break;
            default: break;
        }
    }
    return true;
}

void GameScene::dropDown(float) {
    if (!m_currentShape) return;
    if (checkBorder(1)) {
        m_currentShape->dropDown();
        return;
    }
    // The fall timer stops on landing; pushNextShape starts it again with the interval then in
    // force.
    unschedule(&GameScene::dropDown);
    setMap();
    if (calClearNum() > 0) {
        // Counted before blockClear, which empties m_fullRows.
        const int n = static_cast<int>(m_fullRows.size());
        blockClear();
        addScore(n);
    }
    scheduleOnce(&GameScene::pushNextShape, 0.1f);
}

void GameScene::settleBlock(int column, int row, int type) {
    // Cells outside the board are dropped without a block, which also keeps the m_map index below
    // in range.
    if (column < 1 || column > Shape::kColumns || row < 0 || row >= Shape::kRows) return;
    Block* block = Block::create();
    if (!block) return;
    block->setBlockType(type);
    block->setColumn(column);
    block->setRow(row);
    block->setPosition(Block::kSize * static_cast<float>(column), Block::kSize * static_cast<float>(row));
    m_map[column - 1][row] = 1;
    addChild(block);
    // The list holds its own reference beside the parent's, so in blockClear a block outlives
    // removeFromParent until it is erased.
    m_blocks.emplace_back(block);
}

void GameScene::setMap() {
    if (!m_currentShape) return;
    for (const auto& b : m_currentShape->getBlocks())
        settleBlock(m_currentShape->getColumn() + b->getColumn(), m_currentShape->getRow() + b->getRow(),
                    m_currentShape->getType());
    // The settled blocks are new objects, so the piece itself leaves the screen. With no current
    // piece, keys do nothing until the next push.
    m_currentShape->removeFromParent();
    m_currentShape = nullptr;
}

// Appends full rows from the bottom up and relies on m_fullRows being empty at the start, as
// blockClear leaves it. A row's scan stops at its first gap.
int GameScene::calClearNum() {
    for (int row = 0; row < Shape::kRows; ++row) {
        bool full = true;
        for (int column = 0; column < Shape::kColumns && full; ++column) full = m_map[column][row] != 0;
        if (full) m_fullRows.push_back(row);
    }
    return static_cast<int>(m_fullRows.size());
}

// Removes the full rows one at a time, lowering everything above each by one row in both the block
// list and the map.
void GameScene::blockClear() {
    for (size_t i = 0; i < m_fullRows.size(); ++i) {
        const int row = m_fullRows[i];
        // Every block of the row goes (a turn may have stacked two in a cell).
        for (auto it = m_blocks.begin(); it != m_blocks.end();) {
            if ((*it)->getRow() == row) {
                (*it)->removeFromParent();
                it = m_blocks.erase(it);
            } else {
                ++it;
            }
        }
        for (const auto& b : m_blocks) {
            if (b->getRow() <= row) continue;
            b->setRow(b->getRow() - 1);
            b->setPosition(b->getPositionX(), Block::kSize * static_cast<float>(b->getRow()));
        }
        for (int r = row; r < Shape::kRows - 1; ++r)
            for (int column = 0; column < Shape::kColumns; ++column) m_map[column][r] = m_map[column][r + 1];
        // The top row has nothing above it to copy, so it is emptied.
        for (int column = 0; column < Shape::kColumns; ++column) m_map[column][Shape::kRows - 1] = 0;
        // Full rows still waiting have dropped too: with rows 2 and 3 full, clearing 2 turns the 3
        // into a 2, which the next pass clears.
        for (size_t j = i + 1; j < m_fullRows.size(); ++j)
            if (m_fullRows[j] > row) --m_fullRows[j];
    }
    m_fullRows.clear();
}

void GameScene::addScore(int rows) {
    // Uses the level before any rise below: two rows at level 1 give 100 × 2 = 200.
    if (rows >= 1 && rows <= 4) m_score += kLinePoints[rows - 1] * (m_level + 1);
    char text[32];
    std::snprintf(text, sizeof text, "%d", m_score);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(TAG_SCORE))) label->setString(text);
    m_clearedLines += rows;
    // Level n ends at 10 × n lines, so 10 lines give level 2 and 90 give level 10. Leaving level
    // 10 would take 100, which the limit of 99 rules out.
    if (m_clearedLines <= kMaxCountedLines && m_clearedLines / 10 >= m_level) ++m_level;
    std::snprintf(text, sizeof text, "%d", m_level);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(TAG_LEVEL))) label->setString(text);
    // The clamp keeps the table index within 0 to 9.
    m_interval = kIntervals[std::clamp(m_level, 1, 10) - 1];
}

void GameScene::onKey(int keyCode) {
    if (!m_currentShape) return;
    switch (keyCode) {
        case engine::KeyCode::LEFT_ARROW: moveLeft(); break;
        case engine::KeyCode::RIGHT_ARROW: moveRight(); break;
        case engine::KeyCode::UP_ARROW: roateShape(); break;
        case engine::KeyCode::DOWN_ARROW: moveDown(); break;
        default: break;
    }
}

void GameScene::moveLeft() {
    if (m_currentShape && checkBorder(2)) m_currentShape->moveLeft();
}

void GameScene::moveRight() {
    if (m_currentShape && checkBorder(3)) m_currentShape->moveRight();
}

void GameScene::roateShape() {
    if (m_currentShape && m_currentShape->canRoate()) m_currentShape->roateShape();
}

// Replaces the normal fall timer with one of interval 0 for the rest of this piece's fall. Landing
// stops it, and the next piece starts at m_interval again.
void GameScene::moveDown() {
    unschedule(&GameScene::dropDown);
    schedule(&GameScene::dropDown, 0.f);
}

void GameScene::gameOver() {
    const engine::Size size = engine::Director::instance()->getVisibleSize();
    if (engine::LabelTTF* label = engine::LabelTTF::createWithSystemFont("GAME OVER", "Arial", 50)) {
        label->setColor(engine::Color3B(255, 0, 0));
        label->setPosition(size.width / 2.f, size.height / 2.f);
        addChild(label, 3);
    }
    unscheduleAllCallbacks();
    // The piece that didn't fit stays current, so with the listener still attached a Down key
    // would schedule dropDown again.
    if (m_keyListener) {
        engine::Context::current().input().removeKeyListener(m_keyListener.get());
        m_keyListener = nullptr;
    }
}

void GameScene::menuCallBack(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    engine::Director* director = engine::Director::instance();
    if (node->getTag() == TAG_BACK) {
        // A paused director would keep the next game's timers stopped.
        if (director->isPaused()) director->resume();
        director->replaceScene(MainMenu::createScene());
    } else if (node->getTag() == TAG_PAUSE) {
        // One pause layer at a time.
        if (director->isPaused()) return;
        // Added as a child of this layer instead of replacing the scene, so the board stays in
        // place beneath it.
        addChild(Pause::createScene());
        director->pause();
    }
}
