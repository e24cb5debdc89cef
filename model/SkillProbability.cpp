/*
 * Makes autoreleased skill ranges, storing both bounds as given, with no ordering or limits
 * imposed on them.
 */
#include "model/SkillProbability.h"

SkillProbability* SkillProbability::make(BubbleSkills skill, int start, int end) {
    auto* p = new SkillProbability();
    p->initWithParams(skill, start, end);
    p->autorelease();
    return p;
}

bool SkillProbability::initWithParams(BubbleSkills s, int st, int e) {
    skill = s;
    start = st;
    end = e;
    return true;
}
