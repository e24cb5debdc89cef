#pragma once
// A shot: flies along its direction, ends on its first hit unless it is a
// lingering (delay) shot, and ends after 15 s or its own life.
#include "engine/base/Value.h"
#include "sidegames/towerdefence/Entity.h"

class Ammo : public Entity {
public:
    // The longest any shot lives, whatever its own life says.
    static constexpr float MAX_LIFE = 15.f;

    static Ammo* create(const engine::Vec2& point);

    void SetDir(const engine::Vec2& direction) { m_dir = direction; }
    // A zero direction leaves the shot where it is.
    void updateAmmo(float dt);
    // Whether the shot was active when it hit; all but delay shots end here.
    bool coled();
    // A delay shot deals damage on one call in 60 (on average), one less
    // each time, never below 1; other calls give 0.
    int GetDamage();
    void AddDamage(int n);
    // Delay, damage, speed, extra type, life (s), wave, wave range; values
    // the list does not reach keep what they were.
    void SetValuesByInfo(const engine::ValueVector& values);

    int GetExtraType() const { return m_extraType; }
    bool IsWave() const { return m_isWave; }
    int GetWaveRange() const { return m_waveRange; }
    bool IsDelay() const { return m_isDelay; }

private:
    int m_damage = 10;
    int m_speed = 100;
    engine::Vec2 m_dir{1.f, 0.f};
    bool m_isDelay = false;
    int m_extraType = 0;
    float m_elapsedTime = 0.f;
    float m_life = MAX_LIFE;
    bool m_isWave = false;
    int m_waveRange = 0;
};
