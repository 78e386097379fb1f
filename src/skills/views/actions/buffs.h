/*
 * Declares the skills that defend, enrage or taunt, each built on SDBasicSkillController.
 * StartSkill is the common entry point, and IEStartSkill returns the Routine that carries the
 * timed part. Where a PotionStartSkill exists, its caller supplies the strength or duration that
 * the routine also takes as parameters. The auto-release check either has its own rule or is fixed
 * to false in the class body.
 */
#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

/// The performer defends itself.
class HLBlock : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, int def, int defLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, int def, int defLastTime);
};

/// Defends one knight.
class HLShield : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    // A constant answer: no state of the battle makes this skill report itself ready for automatic
    // release.
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
};

/// Defends every living knight.
class HLProtect : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
};

// Takes the same amount and duration as HLBlock in both its potion entry and its routine, but
// refuses automatic release outright.
class HLAddDef : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, Unit& target, int def, int defLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, int def, int defLastTime);
};

/// Enrages every living knight.
class HLBless : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    // Takes a duration and no amount, unlike HLAddStr, whose potion entry needs both.
    void PotionStartSkill(Unit& performer, Unit& target, int strLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, int strLastTime);
};

/// Enrages one knight.
class HLImmortality : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target, int strLastTime);
};

/// The performer buys strength with HP.
class HLDrunk : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
};

/// Adds to the current strength, so unlike the other rages it stacks.
class HLAddStr : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    // The amount is a Number and the duration a plain int, so swapped arguments may still convert
    // silently; keep amount before duration.
    void PotionStartSkill(Unit& performer, Unit& target, const Number& str, int strLastTime);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& str, int strLastTime);
};

// Has no potion entry, so the duration reaches the routine as a parameter from within the class's
// own start path or a direct caller.
class HLTaunt : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target, int tauntLastTime);
};

}  // namespace game
