/*
 * Moves a shot, ages it and settles what a hit does to it. updateAmmo, coled and AddDamage end a
 * shot only by clearing the active flag; none of them removes the node.
 */
#include "sidegames/towerdefence/Ammo.h"

#include "sidegames/towerdefence/TdefNumbers.h"

Ammo* Ammo::create(const engine::Vec2& point) {
    auto* a = new Ammo();
    return adopt(a, a->initAt(point));
}

void Ammo::updateAmmo(float dt) {
    // normalized() of a zero vector is zero: no move instead of NaN.
    move(m_dir.normalized() * static_cast<float>(m_speed), dt);
    m_elapsedTime += dt;
    if (m_elapsedTime > MAX_LIFE || m_elapsedTime > m_life) SetActive(false);
}

bool Ammo::coled() {
    // Read before the flag is cleared, so an ordinary shot reports true for its first hit and
    // false for a second in the same frame.
    const bool active = GetActive();
    if (!m_isDelay) SetActive(false);
    return active;
}

int Ammo::GetDamage() {
    if (!m_isDelay) return m_damage;
    if (tdef::randomFraction() >= 0.016666668f) return 0;
    m_damage = m_damage > 1 ? m_damage - 1 : 1;
    return m_damage;
}

void Ammo::AddDamage(int n) {
    const int old = m_damage;
    // Takes n away: 10 with n 4 leaves 6, and n of 10 or more ends the shot. The subtraction is in
    // double because it could overflow an int.
    m_damage = tdef::truncToInt(static_cast<double>(old) - static_cast<double>(n));
    if (n >= old) SetActive(false);
}

void Ammo::SetValuesByInfo(const engine::ValueVector& values) {
    const size_t n = values.size();
    if (n > 0) m_isDelay = values[0].asBool();
    if (n > 1) m_damage = values[1].asInt();
    if (n > 2) m_speed = values[2].asInt();
    if (n > 3) m_extraType = values[3].asInt();
    if (n > 4) m_life = values[4].asFloat();
    if (n > 5) m_isWave = values[5].asBool();
    if (n > 6) m_waveRange = values[6].asInt();
}
