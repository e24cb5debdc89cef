/*
 * Runs a tower's firing: value lists set its timing and shot offset, and fire counts time and
 * builds a shot from the bound lists. BindAmmoByInfo and SetValuesByInfo therefore belong before
 * the first fire.
 */
#include "sidegames/towerdefence/Tower.h"

#include "sidegames/towerdefence/TdefAudioManager.h"

namespace {

// The sound of a shot by tower type; null for types without one.
const char* fireSound(int type) {
    switch (type) {
        case 0:
        case 2: return "Audio/zizi.wav";
        case 1: return "Audio/zizi1.wav";
        case 3:
        case 4:
        case 5: return "Audio/fire.wav";
        case 6:
        case 7:
        case 8: return "Audio/wave.wav";
        default: return nullptr;
    }
}

}  // namespace

Tower* Tower::create() {
    auto* t = new Tower();
    return adopt(t, t->initAt(engine::Vec2::ZERO));
}

void Tower::BindAmmoByInfo(const engine::ValueVector& shotValues, const engine::ValueVector& lookValues) {
    m_ammoValues = shotValues;
    m_lookValues = lookValues;
}

void Tower::SetValuesByInfo(const engine::ValueVector& values) {
    const size_t n = values.size();
    // The list gives milliseconds, the timer runs in seconds: 1500 becomes 1.5.
    if (n > 0) m_fireInterval = values[0].asFloat() / 1000.f;
    if (n > 1) m_cost = values[1].asInt();
    if (n > 2) m_ammoOffset.x = values[2].asFloat();
    if (n > 3) m_ammoOffset.y = values[3].asFloat();
}

void Tower::fire(float dt, const engine::Vec2& direction, engine::RefArray<Ammo>* shots, engine::Node* layer, int z) {
    m_fireTimer += dt;
    // A timer exactly equal to the interval still waits.
    if (!(m_fireTimer > m_fireInterval)) return;
    // Time past the interval is dropped: with 2.0 s and a timer at 2.3, the next wait is again a
    // full 2.0 s.
    m_fireTimer = 0.f;
    if (const char* sound = fireSound(m_type)) TdefAudioManager::PlayEffect(sound, 1.0f);

    Ammo* shot = Ammo::create(m_place + m_ammoOffset);
    if (!shot) return;
    const engine::ValueVector& look = m_lookValues;
    const engine::Size size = look.size() > 1 ? engine::Size(look[0].asFloat(), look[1].asFloat()) : engine::Size();
    if (look.size() > 2) {
        shot->BindSprite(look[2].asString());
        if (look.size() > 1) shot->SetSpriteSize(size);
    }
    shot->SetDir(direction);
    if (layer) layer->addChild(shot, z);
    if (shots) shots->append(shot);
    // Animation needs all seven look values; a shorter list or a false fourth value leaves the
    // still picture.
    if (look.size() > 6 && look[3].asBool()) {
        shot->BindAnimation(look[6].asString(), look[4].asInt(), size, look[5].asFloat() / 1000.f);
        shot->SetAnimationPlay(true, false);
    }
    shot->SetValuesByInfo(m_ammoValues);
}
