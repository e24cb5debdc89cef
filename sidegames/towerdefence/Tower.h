#pragma once
// A tower: fires a shot every fire interval, with a sound by its type.
#include "engine/base/RefArray.h"
#include "engine/base/Value.h"
#include "sidegames/towerdefence/Ammo.h"
#include "sidegames/towerdefence/Entity.h"

class TowerBase;

class Tower : public Entity {
public:
    // At cell (0, 0).
    static Tower* create();

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    int GetCost() const { return m_cost; }
    float GetFireInterval() const { return m_fireInterval; }
    const engine::Vec2& GetPlace() const { return m_place; }

    // The shot's values (see Ammo::SetValuesByInfo) and its look: width,
    // height, picture, animated (bool), frame count, frame time (ms) and
    // frame prefix.
    void BindAmmoByInfo(const engine::ValueVector& shotValues, const engine::ValueVector& lookValues);
    // Interval (ms), cost, shot offset x and y; values the list does not
    // reach keep what they were.
    void SetValuesByInfo(const engine::ValueVector& values);
    // Once more than the interval has passed: a sound, and a new shot at
    // the place plus the offset, added to layer at z and to shots (either
    // may be null). Look values the list does not reach are left out.
    void fire(float dt, const engine::Vec2& direction, engine::RefArray<Ammo>* shots, engine::Node* layer, int z);

private:
    friend class TowerBase;

    int m_cost = 100;
    float m_fireInterval = 2.0f;
    float m_fireTimer = 0.f;
    engine::ValueVector m_ammoValues;
    engine::ValueVector m_lookValues;
    int m_type = 0;
    engine::Vec2 m_place;
    engine::Vec2 m_ammoOffset;
};
