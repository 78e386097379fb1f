/*
 * Declares the attacks that strike all living enemies at once, each started by StartSkill and
 * played by the Routine of IEStartSkill.
 */
#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

// Physical arrows, released automatically only by a performer of low enough level facing two or
// more enemies.
class HLAOEArrow : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

// Works like HLAOEArrow with a multiplier of its own, but leaves the auto-release test to the base
// class.
class HLFireArrow : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

// Magical damage that is settled before the Routine starts; the skill computes it, a potion
// supplies it.
class HLStorm : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, const Number& damage);
    Routine IEStartSkill(Unit& performer, const Number& damage);
    static Number damageCaused(Unit& performer, Unit& target);
};

/// May rid the chosen knight of poison and sleep, then strikes every enemy.
class HLPurify : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Ref<Unit> performer, Ref<Unit> target);
    static Number damageCaused(Unit& performer, Unit& target);
    // The chance depends on the performer's level alone; the target plays no part.
    static bool checkIfPurify(Unit& performer, Unit& target);
};

}  // namespace game
