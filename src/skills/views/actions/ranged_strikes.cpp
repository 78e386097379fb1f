/*
 * Attacks from a distance. Except for HLBoom, which goes through castSpell, the skills call shoot,
 * which plays the cast, flies a projectile and then runs the Outcome callback on the victim. Some
 * skills compute damage inside that callback, while those with a potion entry fix it beforehand so
 * that skill and potion can share one routine. Magic formulas leave out the critical roll that the
 * strength formulas make.
 */
#include "skills/views/actions/ranged_strikes.h"

#include "skills/views/actions/action_support.h"

namespace game {

// The projectile is created on the first shot and kept in bullet for later ones, so the performer
// and projectile kind of that first call stay with this controller. Both units must exist on
// entry.
Routine BulletStrike::shoot(Ref<Unit> performer, Ref<Unit> target, Projectile projectile, Outcome hit) {
    // Both ends of the flight are fixed before the cast, so the bullet heads for where the target
    // stood even if it moves or vanishes.
    const Vec2 from = bodyOf(*performer);
    const Vec2 to = bodyOf(*target);
    // It hangs from the fighter and not from the button, whose panel is faded out during the turn.
    if (!bullet) bullet = addProjectile(performer->node(), projectile);
    co_await cast(performer);

    if (performer) performer->playBulletCastAnimation(*bullet, from, to);
    co_await seconds(bulletLastTime);
    returnToIdle(performer);

    // The hit needs both units, but the waits after it run regardless, so a lost target cannot
    // keep the turn from ending.
    if (performer && target) hit(*performer, *target);
    co_await seconds(skillLastTime);
    co_await IEWaitForEnd(performer);
}

void HLFireball::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLFireball::IEStartSkill(Unit& performer, Unit& target) {
    // The callback needs no controller, as damageCaused is callable without one. It reads the
    // mage's magic when the bullet arrives, not when the skill is ordered.
    return shoot(performer, target, Projectile::Fireball,
                 [](Unit& mage, Unit& victim) { hitMagically(victim, damageCaused(mage, victim)); });
}

// A multiplier of 2 and a magicPercent of 110 make 220 percent, so magic damage of 40 gives 88.
// The minimum is applied last.
Number HLFireball::damageCaused(Unit& performer, Unit& /*target*/) {
    const float percent = multiplierOf(SkillId::Fireball) * static_cast<float>(magicPercent(performer));
    return atLeastOne(performer.getUnitMGDamage() * percent / 100);
}

void HLEnergyBlast::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLEnergyBlast::IEStartSkill(Unit& performer, Unit& target) {
    return shoot(performer, target, Projectile::EnergyBlast,
                 [](Unit& attacker, Unit& victim) { hitMagically(victim, damageCaused(attacker, victim)); });
}

Number HLEnergyBlast::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(magicPower(performer) * multiplierOf(SkillId::EnergyBlast));
}

void HLShoot::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLShoot::IEStartSkill(Unit& performer, Unit& target) {
    return shoot(performer, target, Projectile::Shoot,
                 [this](Unit& attacker, Unit& victim) { hitPhysically(victim, damageCaused(attacker, victim)); });
}

bool HLShoot::isSkillMeetConditionToAutoRelease() {
    // Exactly one enemy must remain: two make it hold back, and so does an empty field.
    return battle().remainingEnermyUnits.size() == 1;
}

Number HLShoot::damageCaused(Unit& performer, Unit& /*target*/) {
    // The multiplier goes in before the critical roll, so a critical acts on the multiplied
    // strength.
    return atLeastOne(withCritical(performer, performer.getUnitSTR() * multiplierOf(SkillId::Shoot)));
}

void HLHeavenSword::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, damageCaused(performer, target)));
}

bool HLHeavenSword::isSkillMeetConditionToAutoRelease() {
    // Released while no knight has fallen, the reverse of HLRevive's test.
    return !noteFallenKnight();
}

void HLHeavenSword::PotionStartSkill(Unit& performer, Unit& target, const Number& damage) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, damage));
}

Routine HLHeavenSword::IEStartSkill(Unit& performer, Unit& target, const Number& damage) {
    // The damage is copied because the parameter may refer to a temporary of StartSkill that is
    // gone before the bullet lands.
    return shoot(performer, target, Projectile::HeavenSword,
                 [this, damage](Unit&, Unit& victim) { hitPhysically(victim, damage); });
}

Number HLHeavenSword::damageCaused(Unit& performer, Unit& /*target*/) {
    return atLeastOne(withCritical(performer, performer.getUnitSTR() * multiplierOf(SkillId::HeavenSword)));
}

void HLPunish::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target));
}

Routine HLPunish::IEStartSkill(Unit& performer, Unit& target) {
    return shoot(performer, target, Projectile::Punish,
                 [this](Unit& attacker, Unit& victim) { hitPhysically(victim, damageCaused(attacker, victim)); });
}

Number HLPunish::damageCaused(Unit& performer, Unit& /*target*/) {
    // The factor is applied after the critical roll, inside the minimum: strength 40 without a
    // critical gives 60.
    return atLeastOne(withCritical(performer, performer.getUnitSTR()) * 1.5F);
}

void HLBoom::StartSkill(Unit& performer, Unit& target) {
    if (beginAndPay(performer)) startRoutine(IEStartSkill(performer, target, damageCaused(performer, target)));
}

bool HLBoom::isSkillMeetConditionToAutoRelease() {
    // Needs three or more remaining enemies, although the callback wounds the one target passed to
    // it.
    return battle().remainingEnermyUnits.size() > 2;
}

void HLBoom::PotionStartSkill(Unit& performer, Unit& target, const Number& damage) {
    if (begin(performer)) startRoutine(IEStartSkill(performer, target, damage));
}

Routine HLBoom::IEStartSkill(Unit& performer, Unit& target, const Number& damage) {
    // Staged as a spell with a camera shake and no projectile, so bullet stays unused here.
    const Spell spell{
        .effect = &SLEffectManager::playCommonEffectLocalLightning, .shakesCamera = true, .end = End::Full};
    return castSpell(performer, target, spell, [damage](Unit&, Unit& victim) { wound(victim, damage); });
}

Number HLBoom::damageCaused(Unit& performer, Unit& /*target*/) {
    // Magic damage of 40 gives 30, while a result below one, such as 0.75 from 1, is raised to the
    // minimum.
    return atLeastOne(performer.getUnitMGDamage() * 0.75F);
}

}  // namespace game
