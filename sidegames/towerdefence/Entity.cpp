/*
 * Gives map objects their place, picture, animation and life span. A sprite has to be bound before
 * its size or animation can take effect, and the animation has to be bound before it is played.
 * Destroy only starts a countdown that updateLife advances, and its end clears the active flag
 * without removing the node.
 */
#include "sidegames/towerdefence/Entity.h"

#include <cmath>

#include "core/BoundedFormat.h"
#include "engine/actions/Animate.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/TextureCache.h"
#include "engine/runtime/Context.h"
#include "sidegames/towerdefence/Pos.h"

Entity* Entity::create(Pos* pos) {
    auto* e = new Entity();
    return adopt(e, e->initWithPos(pos));
}

// The null test comes first, so a missing cell fails the set-up and adopt deletes the entity.
bool Entity::initWithPos(Pos* pos) { return pos && initAt(pos->point()); }

bool Entity::initAt(const engine::Vec2& position) {
    if (!Layer::init()) return false;
    setPosition(position);
    return true;
}

void Entity::BindSprite(const std::string& name) { bindChildSprite(m_sprite, name, m_spriteOffset); }

void Entity::bindChildSprite(engine::Ptr<engine::Sprite>& slot, const std::string& image, const engine::Vec2& at) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (!sprite) return;
    // The former sprite leaves the tree before the slot lets go of it; otherwise it would stay on
    // screen beside the new one with nothing here pointing to it.
    if (slot) slot->removeFromParent();
    slot = sprite;
    sprite->setPosition(at);
    addChild(sprite);
}

void Entity::SetSpriteSize(const engine::Size& size) {
    if (m_sprite) m_sprite->setContentSize(size);
}

void Entity::BindAnimation(const std::string& prefix, int count, const engine::Size& size, float delay) {
    engine::Animation* animation = engine::Animation::create();
    engine::TextureCache& textures = engine::Context::current().textures();
    if (count > kMostAnimationFrames) {
        // A count from a damaged value list would read pictures for hours.
        engine::log("[Entity] animation %s asks for %d frames; the first %d are read", prefix.c_str(), count,
                    kMostAnimationFrames);
        count = kMostAnimationFrames;
    }
    for (int i = 0; i < count; ++i) {
        engine::Texture* texture = textures.addImage(boundedFormat("%s%d.png", prefix.c_str(), i));
        // A skipped picture closes the ranks: with number 1 of 0 to 2 missing, the animation has
        // two frames and runs shorter by one delay.
        if (!texture) continue;
        animation->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0.f, 0.f, size.width, size.height)));
    }
    animation->setDelayPerUnit(delay);
    animation->setLoops(1);
    m_animation = animation;
}

void Entity::SetAnimationPlay(bool play, bool once) {
    if (!m_animation) {
        engine::log("not bind animation yet!");
        return;
    }
    if (!play || !m_sprite) return;
    engine::Animate* animate = engine::Animate::create(m_animation.get());
    // RemoveSelf takes the sprite off the entity, but m_sprite still holds it, so GetSprite and
    // IsContains go on answering.
    if (once)
        m_sprite->runAction(engine::Sequence::create(animate, engine::RemoveSelf::create()));
    else
        m_sprite->runAction(engine::RepeatForever::create(animate));
}

bool Entity::IsContains(const engine::Vec2& point) const {
    if (!m_sprite) return false;
    const engine::Size& size = m_sprite->getContentSize();
    // The position is taken as the middle of the box. A 40 x 40 sprite at (80, 80) contains (99,
    // 80) but not (100, 80), as the edge is left out.
    const engine::Vec2 centre = getPosition() + m_posFather;
    return std::fabs(point.x - centre.x) < size.width / 2.f && std::fabs(point.y - centre.y) < size.height / 2.f;
}

void Entity::move(const engine::Vec2& velocity, float dt) { setPosition(getPosition() + velocity * dt); }

void Entity::Destroy(float t) {
    m_isDying = true;
    m_lifeTime = t;
}

void Entity::updateLife(float dt) {
    if (!m_isDying) return;
    // Time adds up from the first Destroy; a second call changes the limit but does not restart
    // the count.
    m_elapsed += dt;
    if (m_elapsed > m_lifeTime) m_isActive = false;
}
