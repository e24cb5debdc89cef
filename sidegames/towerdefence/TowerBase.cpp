/*
 * Ties a tower to its base. m_place takes the base's position, from which shots start, while the
 * tower node itself sits at its parent's origin.
 */
#include "sidegames/towerdefence/TowerBase.h"

TowerBase* TowerBase::create(Pos* pos) {
    auto* b = new TowerBase();
    return adopt(b, b->initWithPos(pos));
}

void TowerBase::SetTower(Tower* tower, int typeIndex) {
    if (!tower) return;
    m_tower = tower;
    tower->m_place = getPosition();
    tower->setPosition(0.f, 0.f);
    addChild(tower);
    m_typeIndex = typeIndex;
    m_hasTower = true;
}

void TowerBase::DestroyTower() {
    m_hasTower = false;
    if (m_tower && m_tower->GetActive()) m_tower->SetActive(false);
}
