#pragma once
// A bar that shows part of a sprite: percentage 0..100 of it along the
// change rate, growing out of the midpoint.
//
// Both are fractions of the sprite's content box. On an axis whose change
// rate is 1 the shown part is percentage/100 of the box, placed so that the
// midpoint divides it in the same ratio as it divides the box (midpoint 0:
// it grows from the left or bottom edge); a rate of 0 shows the whole axis.
// Midpoint (0,0) with rate (1,0) fills left to right.
//
// The bar holds the sprite without making it a child: the sprite's own
// position, scale and children do not count, its picture, flip and colour
// do, tinted further by the bar's displayed colour and opacity. The bar's
// content size is the sprite's.
#include "engine/base/Ptr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class ProgressBar : public Node {
public:
    enum class Type { Bar };

    // Null (one log line) without a sprite.
    static ProgressBar* create(Sprite* sprite);
    ProgressBar();
    virtual bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }

    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }

    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    // Each component clamped to 0..1.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_changeRate; }

    // The shown part of the content box, in node space.
    Rect shownRect() const;
    // The cut quad in node space, corners as Sprite::localQuad gives them.
    // False when nothing shows.
    bool localQuad(Vertex out[4]) const;

    void draw(Renderer& renderer, const Transform2D& world) override;

private:
    Ptr<Sprite> m_sprite;
    Type m_type = Type::Bar;
    float m_percentage = 0.f;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_changeRate{1.f, 1.f};
};

}  // namespace engine
