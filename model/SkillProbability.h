#pragma once
// One inclusive range of the draws 1..100 that yields a skill.
#include "engine/base/Object.h"
#include "model/BubbleSkills.h"

class SkillProbability : public engine::Object {
public:
    static SkillProbability* make(BubbleSkills skill, int start, int end);
    bool initWithParams(BubbleSkills skill, int start, int end);
    // Both ends included; a range whose start lies above its end matches nothing.
    bool isInRange(int value) const { return start <= value && value <= end; }

    virtual int getStart() const { return start; }
    virtual void setStart(int v) { start = v; }
    virtual int getEnd() const { return end; }
    virtual void setEnd(int v) { end = v; }
    virtual BubbleSkills getSkill() const { return skill; }
    virtual void setSkill(BubbleSkills v) { skill = v; }

private:
    int start = 0;
    int end = 0;
    BubbleSkills skill = SKILL_NONE;
};
