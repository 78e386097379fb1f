/*
 * Declares single-target strikes as actions that plug into the shared controller. Five of them
 * derive from BulletStrike and so share its shoot routine, while HLBoom stands directly on the
 * controller. StartSkill is the virtual entry, and IEStartSkill is the timed routine beside it.
 */
#pragma once

#include "skills/views/actions/skill_action.h"
#include "skills/views/effects/projectiles.h"

namespace game {

/// A strike that casts and then sends a projectile at its target.
class BulletStrike : public SDBasicSkillController {
protected:
    // The units come in as Ref values, so the suspended routine holds its own handles rather than
    // references to the caller's variables.
    Routine shoot(Ref<Unit> performer, Ref<Unit> target, Projectile projectile, Outcome hit);
};

class HLFireball : public BulletStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    // Auto battle and enemies are refused this action; a class without this override inherits
    // true.
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
    // Being static, it has no object on which withCritical could record a roll.
    static Number damageCaused(Unit& performer, Unit& target);
};

class HLEnergyBlast : public BulletStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    static Number damageCaused(Unit& performer, Unit& target);
};

class HLShoot : public BulletStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

class HLHeavenSword : public BulletStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& damage);
    // The routine keeps references, not copies, so the units and the damage passed in must outlive
    // each suspension that is followed by a use of them.
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& damage);
    Number damageCaused(Unit& performer, Unit& target);
};

class HLPunish : public BulletStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

/// Lightning on one target. Its strength is magical, but it lands as a physical hit that ignores resistance.
class HLBoom : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& damage);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& damage);
    static Number damageCaused(Unit& performer, Unit& target);
};

}  // namespace game
