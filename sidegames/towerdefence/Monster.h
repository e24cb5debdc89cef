#pragma once
// A monster walking a path of cells, with an hp bar over an hp frame.
#include <string>

#include "engine/base/Ptr.h"
#include "engine/base/RefArray.h"
#include "engine/base/Value.h"
#include "sidegames/towerdefence/Entity.h"
#include "sidegames/towerdefence/Pos.h"

class Monster : public Entity {
public:
    // Hp that the frame's natural width stands for.
    static constexpr float FRAME_HP = 80.f;

    // On the first cell, heading for the second; null for an empty path.
    static Monster* createByPath(const engine::RefArray<Pos>* path);

    // Walks toward the current cell (half speed while frozen); within 5
    // units it heads for the next one, and at the last it becomes inactive
    // with the destination reached. A one-cell path arrives at once.
    void moveByPath(float dt);
    void BindHp(const std::string& barImage, const std::string& frameImage, const engine::Vec2& point);
    // Speed and max hp (scaled by DataManager's factors, max hp at least
    // 1); values the list does not reach keep what they were. Hp is full.
    void SetValuesByInfo(const engine::ValueVector& values);
    // Hp never falls below 0; the blow that takes it to 0 counts one kill.
    void TakeDamage(int n);
    void RefHp();
    // The bar is n units wide, the frame scaled to n / 80.
    void ResizeHpSliderAndHp(int n);

    bool IsDestination() const { return m_isDestination; }
    void SetFrozen(float duration);
    bool IsFrozen() const { return m_isFrozen; }

    int GetHp() const { return m_hp; }
    int GetMaxHp() const { return m_maxHp; }
    int GetSpeed() const { return m_speed; }
    int GetPathIndex() const { return m_pathIndex; }
    engine::Sprite* GetHpBar() const { return m_hpBar.get(); }
    engine::Sprite* GetHpFrame() const { return m_hpFrame.get(); }

private:
    int m_speed = 100;
    int m_maxHp = 80;
    engine::Ptr<engine::RefArray<Pos>> m_path;
    int m_pathIndex = 1;
    engine::Ptr<engine::Sprite> m_hpBar;
    engine::Ptr<engine::Sprite> m_hpFrame;
    engine::Vec2 m_hpBarPos;
    int m_hp = 80;
    bool m_isDestination = false;
    bool m_isFrozen = false;
    float m_frozenTime = 0.f;
    float m_frozenDuration = 0.f;
};
