#pragma once
// A star above the road: "star.png" drawn the size of its 36.5 x 35.5 box,
// centred on the node's place. Its visable flag and the node's visibility
// change together.
#include "engine/scene/Node.h"

class GameObjStar : public engine::Node {
public:
    static GameObjStar* create();

    void onEnter() override;

    void set_visable(bool on);
    bool get_visable() const { return m_visable; }
    // The drawn picture (a child), or null before entering or without one.
    engine::Node* getPicture() const { return m_picture; }

private:
    GameObjStar() = default;
    bool m_visable = false;
    bool m_drawn = false;  // the picture child was added
    engine::Node* m_picture = nullptr;  // a child
};
