#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

/// Lightning that hits the knights one after another. Like all boss actions it costs no MP.
class HLBossAOE : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Ref<Unit> performer, Number damage);
    static Number damageCaused(Unit& performer, Unit& target);
};

/// Heals the boss itself, whoever is the target.
class HLBossHeal : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, const Number& healVal);
    static Number healValCaused(Unit& performer, Unit& target);
};

class HLBossShield : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, int def, int defLastTime);
};

}  // namespace game
