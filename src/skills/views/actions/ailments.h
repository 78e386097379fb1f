/*
 * Declares the actions that hamper or hide units. StartSkill is the way in for a skill, and
 * PotionStartSkill, where there is one, the way in for a potion that brings its own strength and
 * duration; both lead to IEStartSkill, whose Routine plays the action. Where the auto-release test
 * is a plain false, the action is never offered for automatic use.
 */
#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

/// Every living enemy may fall asleep for a turn.
class HLBullshit : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
};

// Puts one enemy to sleep for two turns, unless it is immune or the roll fails.
class HLSleep : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
};

// Hides the target from the enemy for two turns if the roll succeeds; otherwise the target takes a
// hit of 0.
class HLHide : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
};

// Neither a roll nor an immunity is asked for: once the cast goes through, the target is blinded.
// StartSkill uses 30 percent for three turns.
class HLBlind : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, Unit& target, int blindRatio, int blindLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, int blindRatio, int blindLastTime);
};

/// Strikes an enemy and then poisons it.
class HLPoison : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& damage, const Number& posionDamage,
                          int damageLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& damage, const Number& posionDamage,
                         int damageLastTime);
    Number damageCaused(Unit& performer, Unit& target);
};

// Poisons the enemies without striking them, for a number of turns that grows with the performer's
// level.
class HLPoisonAll : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, const Number& damage, int damageLastTime);
    Routine IEStartSkill(Unit& performer, const Number& damage, int damageLastTime);
};

// Deals the performer an enormous wound, then poisons the enemies that are not immune.
class HLKillSelfPoisonAll : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, const Number& damage, int damageLastTime);
    Routine IEStartSkill(Unit& performer, const Number& damage, int damageLastTime);
};

}  // namespace game
