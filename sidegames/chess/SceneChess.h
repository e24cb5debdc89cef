#pragma once
// The chess board scene: the floor, the board picture, the 32 stones, the
// selection marker, a column of image buttons and the win picture. A touch
// ended on a board point selects a stone or moves the selected one, once
// Start has shown the stones; the rules and the undo stack live in
// ChessBoard.
//
// Point (x, y) stands at (60 + 46x, 33 + 46y), the products truncated.
#include <array>

#include "engine/base/Ptr.h"
#include "engine/scene/Layer.h"
#include "sidegames/chess/ChessBoard.h"
#include "sidegames/chess/Stone.h"

namespace engine {
class MenuItemToggle;
class Scene;
class Sprite;
}

class SceneChess : public engine::Layer {
public:
    static engine::Scene* scene(bool sideFlag);
    static SceneChess* create(bool sideFlag);
    bool init(bool sideFlag);

    // The background music switch shared by every chess scene: 0 off, 1 on.
    static int soundFlag();
    static void setSoundFlag(int flag);

    void Start(engine::Object* sender);
    void New(engine::Object* sender);
    void Back(engine::Object* sender);
    void Pause(engine::Object* sender);
    void Difficulty(engine::Object* sender);
    void Voice(engine::Object* sender);

    bool getClickPos(const engine::Vec2& point, int& x, int& y) const;
    engine::Vec2 getStonePos(int x, int y) const;
    int getStone(int x, int y) const { return m_board.getStone(x, y); }
    void setSelectId(int id);
    void moveStone(int moveId, int killId, int x, int y);
    void moveComplete(engine::Node* node, void* data);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    const ChessBoard& board() const { return m_board; }
    Stone* stoneSprite(int id) const { return m_stones[static_cast<size_t>(id)].get(); }
    engine::Sprite* getSelectedMarker() const { return m_selected.get(); }
    engine::Sprite* getWinPicture() const { return m_win.get(); }
    engine::MenuItemToggle* getVoiceItem() const { return m_voice.get(); }

private:
    SceneChess() = default;
    void scatterStones();
    void syncStone(int id);
    bool generalTaken() const;

    engine::Vec2 m_plateOffset{20.f, 10.f};
    engine::Vec2 m_stoneOffset{60.f, 33.f};
    float m_d = 46.f;
    ChessBoard m_board;
    std::array<engine::Ptr<Stone>, ChessBoard::kStones> m_stones;
    engine::Ptr<engine::Sprite> m_selected;
    engine::Ptr<engine::Sprite> m_win;
    engine::Ptr<engine::MenuItemToggle> m_voice;
    // Start has shown the stones; New hides them again. Board taps wait for it.
    bool m_stonesShown = false;
};
