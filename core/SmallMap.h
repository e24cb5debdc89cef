#pragma once
// A progress marker on a small background picture: the marker moves along
// the line from a start to an end point as the progress goes from 0 to 1.
// Nothing in the game shows one.
#include "engine/base/Geometry.h"
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class SmallMap : public engine::Node {
public:
    // A new map holding both sprites, the marker a child of the background,
    // the background anchored at its top-right corner. Not autoreleased:
    // the caller holds the only reference.
    static SmallMap* cretae(engine::Sprite* background, engine::Sprite* marker);

    SmallMap() = default;
    ~SmallMap() override;

    // Rewires the map to these sprites (those held before are let go).
    void setSprite(engine::Sprite* background, engine::Sprite* marker);
    // Stores both points and puts the marker at start.
    void setStartAndEnd(engine::Vec2 start, engine::Vec2 end);
    // Moves the marker's x to start.x + (end.x - start.x) × p.
    void setPorgress(float p);

    engine::Sprite* getBackground() const { return m_background.get(); }
    engine::Sprite* getMarker() const { return m_marker.get(); }

private:
    engine::Ptr<engine::Sprite> m_background;
    engine::Ptr<engine::Sprite> m_marker;
    engine::Vec2 m_start;
    engine::Vec2 m_end;
};
