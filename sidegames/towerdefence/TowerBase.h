#pragma once
// A cell a tower can stand on.
#include "engine/base/Ptr.h"
#include "sidegames/towerdefence/Entity.h"
#include "sidegames/towerdefence/Tower.h"

class TowerBase : public Entity {
public:
    // On the cell; null without one.
    static TowerBase* create(Pos* pos);

    // The tower stands at the base's position and is drawn as its child.
    void SetTower(Tower* tower, int typeIndex);
    bool HasTower() const { return m_hasTower; }
    Tower* GetTower() const { return m_tower.get(); }
    int GetTypeIndex() const { return m_typeIndex; }
    // The base is free again; a tower still active turns inactive.
    void DestroyTower();

private:
    int m_typeIndex = 0;
    bool m_hasTower = false;
    engine::Ptr<Tower> m_tower;
};
