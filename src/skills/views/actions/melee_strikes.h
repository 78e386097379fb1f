#pragma once

#include "skills/views/actions/skill_action.h"

namespace game {

/// A strike for which the performer steps up to its target and back.
class MeleeStrike : public SDBasicSkillController {
protected:
    /// Everything up to the end wait. The effect, if there is one, plays on the target as the swing begins.
    static Routine lunge(Ref<Unit> performer, Ref<Unit> target, PlayEffect effect, Outcome hit);
    /// A lunge and the end of the turn.
    Routine strike(Ref<Unit> performer, Ref<Unit> target, PlayEffect effect, Outcome hit);
};

/// The basic attack of knights and enemies. Blindness, hiding and reflection bear on it alone.
class SDAttack : public SDBasicSkillController {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    Routine IEStartSkill(Ref<Unit> performer, Ref<Unit> target);
    Number damageCaused(Unit& performer, Unit& target);

private:
    void hit(Unit& performer, Unit& target);
};

class HLSlash : public MeleeStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    void PotionStartSkill(Unit& performer, Unit& target, const Number& damage);
    Routine IEStartSkill(Unit& performer, Unit& target, const Number& damage);
    Number damageCaused(Unit& performer, Unit& target);
};

/// Heals the performer by half of the damage it sends.
class HLSneak : public MeleeStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Ref<Unit> performer, Ref<Unit> target);
    Number damageCaused(Unit& performer, Unit& target);
};

/// Ignores resistance and costs the performer a tenth of its maximum HP.
class HLDuel : public MeleeStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override;
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

class HLRage : public MeleeStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    Routine IEStartSkill(Unit& performer, Unit& target);
    Number damageCaused(Unit& performer, Unit& target);
};

class HLDamageSelfAndRandomEnemy : public MeleeStrike {
public:
    void StartSkill(Unit& performer, Unit& target) override;
    bool isSkillMeetConditionToAutoRelease() override { return false; }
    void PotionStartSkill(Unit& performer, const Number& selfDamage, const Number& damage);
    Routine IEStartSkill(Unit& performer, const Number& selfDamage, const Number& damage);
    Number damageCaused(Unit& performer, Unit& target);
};

}  // namespace game
