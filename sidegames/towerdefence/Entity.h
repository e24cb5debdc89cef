#pragma once
// The base of everything on the tower-defence map: a layer placed on a cell
// with an optional sprite, a frame animation bound to that sprite, an
// active flag and a dying countdown.
#include <string>

#include "engine/base/Ptr.h"
#include "engine/resources/Animation.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class Pos;

class Entity : public engine::Layer {
public:
    // At (40 posx, 40 posy); null without a cell.
    static Entity* create(Pos* pos);
    bool initWithPos(Pos* pos);

    // The picture from its file; a missing file leaves no sprite.
    void BindSprite(const std::string& name);
    engine::Sprite* GetSprite() const { return m_sprite.get(); }
    void SetSpriteSize(const engine::Size& size);

    // Frames "<prefix>0.png" .. "<prefix><count-1>.png", each the rectangle
    // (0, 0, size) of its picture, delay seconds a frame, one loop. Missing
    // pictures are left out.
    void BindAnimation(const std::string& prefix, int count, const engine::Size& size, float delay);
    // The most frames an animation reads; the kit's animations have a few.
    static constexpr int kMostAnimationFrames = 64;
    engine::Animation* GetAnimation() const { return m_animation.get(); }
    // Forever, or once and then the sprite leaves its parent.
    void SetAnimationPlay(bool play, bool once);

    // Strictly inside the sprite's box centred on the position plus the
    // position offset.
    bool IsContains(const engine::Vec2& point) const;

    void move(const engine::Vec2& velocity, float dt);
    void SetPosFather(const engine::Vec2& offset) { m_posFather = offset; }
    void SetActive(bool active) { m_isActive = active; }
    bool GetActive() const { return m_isActive; }

    // Starts dying: inactive once more than t seconds of updateLife passed.
    void Destroy(float t);
    void updateLife(float dt);
    bool IsDying() const { return m_isDying; }

protected:
    // Placement shared by the kinds that start on a point.
    bool initAt(const engine::Vec2& position);
    // A child sprite of the picture at the point, in place of the slot's
    // former one; a missing picture keeps the slot as it was.
    void bindChildSprite(engine::Ptr<engine::Sprite>& slot, const std::string& image, const engine::Vec2& at);
    // The factories' end: e autoreleased when its set-up worked, else
    // deleted and null.
    template <class T>
    static T* adopt(T* e, bool ok) {
        if (!ok) {
            delete e;
            return nullptr;
        }
        e->autorelease();
        return e;
    }

    engine::Vec2 m_spriteOffset;
    engine::Ptr<engine::Sprite> m_sprite;
    engine::Ptr<engine::Animation> m_animation;
    engine::Vec2 m_posFather;
    bool m_isActive = true;
    bool m_isDying = false;
    float m_lifeTime = 0.f;
    float m_elapsed = 0.f;
};
