#pragma once
// One card sprite: its face from the card sheet (or a text label), and, in
// the human's hand, a touch that raises or lowers it by 32 units and keeps
// the table's selection list in step.
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Sprite.h"
#include "sidegames/doudizhu/PokeInfo.h"

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

class SceneGame;

class Poke : public engine::Sprite {
public:
    static Poke* create(PokeInfo info, bool textForm);

    virtual bool init(PokeInfo info, bool textForm);
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual SceneGame* getGameMain() const { return m_gameMain; }
    virtual void setGameMain(SceneGame* game) { m_gameMain = game; }

    // Claims touches on the card, swallowing them, until the card goes.
    void SetTouchEnabled();
    void Select();
    void unSelect();
    // The touch toggle without its hit test.
    void click();
    // The touch area around the card's centre.
    engine::Rect getRect() const;

    const PokeInfo& info() const { return m_info; }
    bool isSelected() const { return m_isSelected; }

    // The face's frame names: the suit ("b/bigtag_<tag>.png") and the number
    // ("b/black_<n>.png" for tags 1 and 3, else "b/red_<n>.png"; n is 0 for
    // the "A", 1 for the "2", rank + 2 for the "3" to the "K").
    static std::string suitFrame(const PokeInfo& info);
    static std::string numberFrame(const PokeInfo& info);
    // Cards stack by rank: the higher the rank, the further left.
    static int zOfRank(int rank) { return 100 - rank; }

private:
    void raise();
    void lower();

    PokeInfo m_info;
    bool m_isSelected = false;
    engine::Size m_size;
    SceneGame* m_gameMain = nullptr;  // not owned
    engine::Ptr<engine::TouchListener> m_listener;
};
