/*
 * Walks a monster along its cells and keeps its hp, its bar and the kill count in step. Call
 * BindHp before SetValuesByInfo, which sizes the bar and frame only if they exist, and set
 * DataManager's factors before it too, since they are applied once. Both death and arrival clear
 * the active flag; IsDestination tells them apart.
 */
#include "sidegames/towerdefence/Monster.h"

#include <algorithm>

#include "sidegames/towerdefence/DataManager.h"
#include "sidegames/towerdefence/TdefNumbers.h"

Monster* Monster::createByPath(const engine::RefArray<Pos>* path) {
    if (!path || path->empty()) return nullptr;
    auto* m = new Monster();
    if (!adopt(m, m->initAt(path->first()->point()))) return nullptr;
    // The monster gets its own list, so adding or removing cells in the caller's list does not
    // disturb a walk under way.
    m->m_path = engine::RefArray<Pos>::create();
    for (Pos* cell : *path) m->m_path->append(cell);
    m->m_pathIndex = 1;
    return m;
}

void Monster::moveByPath(float dt) {
    int step = m_speed;
    if (m_isFrozen) {
        // The step is chosen before the timer is checked, so the frame in which the frost ends is
        // still slow. The halving is whole: 75 gives 37.
        step = m_speed / 2;
        m_frozenTime += dt;
        if (m_frozenTime > m_frozenDuration) {
            m_isFrozen = false;
            m_frozenTime = 0.f;
        }
    }
    if (m_isDestination || !m_path || m_path->empty()) return;
    const int last = m_path->count() - 1;
    // A one-cell path has no second cell: it heads for (and is at) its last.
    m_pathIndex = std::min(m_pathIndex, last);
    const engine::Vec2 toTarget = m_path->at(m_pathIndex)->point() - getPosition();
    // At speed 100 a frame of 1/60 s covers about 1.7 units, so the 5 unit circle is not jumped
    // over. The frame that switches cells does not move.
    if (toTarget.length() > 5.f) {
        move(toTarget.normalized() * static_cast<float>(step), dt);
    } else if (m_pathIndex < last) {
        ++m_pathIndex;
    } else {
        SetActive(false);
        m_isDestination = true;
    }
}

void Monster::BindHp(const std::string& barImage, const std::string& frameImage, const engine::Vec2& point) {
    m_hpBarPos = point;
    bindChildSprite(m_hpBar, barImage, point);
    bindChildSprite(m_hpFrame, frameImage, point);
}

void Monster::SetValuesByInfo(const engine::ValueVector& values) {
    if (values.size() > 0) m_speed = tdef::truncToInt(values[0].asDouble() * DataManager::val_faster);
    // At least 1, so the bar's hp / max hp never divides by zero.
    if (values.size() > 1) m_maxHp = std::max(1, tdef::truncToInt(values[1].asDouble() * DataManager::val_stronger));
    m_hp = m_maxHp;
    ResizeHpSliderAndHp(m_hp);
}

void Monster::TakeDamage(int n) {
    // Blows on a monster already at 0 must not count as further kills.
    const bool wasAlive = m_hp > 0;
    m_hp = std::max(0, tdef::truncToInt(static_cast<double>(m_hp) - static_cast<double>(n)));
    RefHp();
    if (m_hp == 0 && wasAlive) {
        ++DataManager::num_kill;
        SetActive(false);
    }
}

void Monster::RefHp() {
    if (!m_hpBar) return;
    m_hpBar->setScaleX(static_cast<float>(m_hp) / static_cast<float>(m_maxHp));
    // Scaling shrinks the bar about its middle, so it moves left by half the loss to hold its left
    // end. With 50 of 80 hp it is 50 wide and shifted 15: -15 - 25 = -40, the full bar's left end.
    const int shift = (m_maxHp - m_hp) / 2;
    m_hpBar->setPosition(m_hpBarPos.x - static_cast<float>(shift), m_hpBarPos.y);
}

void Monster::ResizeHpSliderAndHp(int n) {
    if (m_hpBar) m_hpBar->setContentSize({static_cast<float>(n), m_hpBar->getContentSize().height});
    if (m_hpFrame) m_hpFrame->setScaleX(static_cast<float>(n) / FRAME_HP);
}

// Freezing again restarts the time with the new duration; the two are not added.
void Monster::SetFrozen(float duration) {
    m_frozenTime = 0.f;
    m_isFrozen = true;
    m_frozenDuration = duration;
}
