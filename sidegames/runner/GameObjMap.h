#pragma once
// The road: two backgrounds (tags 0 and 1) side by side that scroll left at
// 48 units a second; each jumps back to x 480 when its scroll ends and
// shows its five stars again. A background's road is eight tiles of 64
// units (128 in its own space, drawn at half scale); a tile kind of -1 is a
// gap. Only tiles 0 to 6 are drawn.
//
// A background that jumps back starts its next scroll a frame after the
// other one has moved on, so for half the time the two stand one frame's
// travel apart. The map draws, under both, the left one's edge column (and
// that of the water drawn on it) stretched over any such gap, so the road
// reads as one picture.
#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "sidegames/runner/GameObjStar.h"

class GameObjMap : public engine::Node {
public:
    static constexpr int TILES = 8;
    static constexpr int STARS = 5;

    static GameObjMap* create();

    void onEnter() override;
    void draw(engine::Renderer& renderer, const engine::Transform2D& world) override;

    void bg1change();
    void bg2change();

    // Tile kind n of background 0 or 1; -1 (a gap) or 0 to 3. Outside the
    // table: 0 (no gap).
    static int roadTile(int background, int n);
    engine::Node* background(int index) const { return getChildByTag(index); }
    // Star k of background 0 or 1; null outside.
    GameObjStar* star(int background, int k) const;

private:
    GameObjMap() = default;
    void buildBackground(engine::Node* bg, int index);
    void restartScroll(int index);

    engine::Ptr<engine::RefArray<GameObjStar>> m_stars1;
    engine::Ptr<engine::RefArray<GameObjStar>> m_stars2;
    // Each background's water, drawn up to its right edge; owned by the
    // background.
    engine::Sprite* m_water[2] = {nullptr, nullptr};
};
