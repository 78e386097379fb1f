/*
 * Declares the skills that heal, revive and regenerate. StartSkill serves the skill itself and
 * PotionStartSkill, where present, takes the amounts from its caller; both end in IEStartSkill,
 * whose Routine applies them. The healValCaused functions hold the formulas and can be called
 * without a controller.
 */
#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

// One knight is healed by a percentage of the performer's magic damage, and automatic use depends
// on the performer's level.
class HLHeal : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& healVal);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& healVal);
    // Static because the formula reads nothing from the controller; the target is accepted but
    // ignored.
    static Number healValCaused(Unit& performer, Unit& target);
};

// Differs from HLHeal in its formula, in its stricter test for automatic use and in a cast that
// does not linger.
class HLCure : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& healVal);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& healVal);
    static Number healValCaused(Unit& performer, Unit& target);
};

// Its routine takes no amount: the heal is computed inside the spell, and there is no potion entry
// that could supply another.
class HLGroupHeal : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    static Number healValCaused(Unit& performer, Unit& target);
};

/// Brings a fallen knight back; a living one is healed instead.
class HLRevive : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal);
    // Here the target counts and the performer is ignored, because the amount is a share of the
    // patient's maximum HP.
    static Number healValCaused(Unit& performer, Unit& target);
};

/// As the Paladin's third skill it gives MP alone.
class HLAddHpMp : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& healHpVal, const Number& healMpVal);
};

// Raises the regeneration rate rather than HP itself, and is started by choice alone, since the
// automatic check is fixed to false.
class HLHpRegen : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, Unit& target, const Number& hpRegen, int hpRegenLastTimes);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& hpRegen, int hpRegenLastTimes);
};

// The MP counterpart of HLHpRegen; its rate is an int where the HP rate is a Number.
class HLMpRegen : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, Unit& target, int mpRegen, int mpRegenLastTimes);
    Routine IEStartSkill(Unit& performer, Unit& target, int mpRegen, int mpRegenLastTimes);
};

}  // namespace game
