/*
 * Builds the actions of a fighter's panel as child nodes. A table indexed by skill id supplies the
 * class to create and the side it aims at, and addSkillButton turns that entry into a configured
 * button. Basic attacks and boss actions bypass the table. The table's order has to match the
 * skill ids, since the MP price is also derived from the id.
 */
#include "skills/views/actions/skill_buttons.h"

#include "engine/core/strings.h"
#include "skills/views/actions/ailments.h"
#include "skills/views/actions/area_strikes.h"
#include "skills/views/actions/boss_actions.h"
#include "skills/views/actions/buffs.h"
#include "skills/views/actions/heals.h"
#include "skills/views/actions/melee_strikes.h"
#include "skills/views/actions/ranged_strikes.h"

namespace game {
namespace {

using SDConstants::ENERMY_TAG;
using SDConstants::HERO_TAG;

// Knight and Self both aim at the heroes' side; Self also restricts the skill to the unit that
// uses it.
enum class Aim { Enemy, Knight, Self };

struct SkillTemplate {
    // A plain function pointer lets a constant table pick a component type at run time.
    SDBasicSkillController& (*add)(Node& panel, std::string name);
    Aim aim;
};

// Each instantiation has the same signature whatever the skill, which is what lets it sit in the
// table.
template <class Skill>
SDBasicSkillController& add(Node& panel, std::string name) {
    return panel.addChild(std::move(name)).add<Skill>();
}

/// By skill id.
constexpr std::array<SkillTemplate, careerSkillCount> templates{{
    {add<HLTaunt>, Aim::Self},        {add<HLBlock>, Aim::Self},         {add<HLSlash>, Aim::Enemy},
    {add<HLFireball>, Aim::Enemy},    {add<HLStorm>, Aim::Enemy},        {add<HLEnergyBlast>, Aim::Enemy},
    {add<HLHeal>, Aim::Knight},       {add<HLPurify>, Aim::Knight},      {add<HLGroupHeal>, Aim::Knight},
    {add<HLAOEArrow>, Aim::Enemy},    {add<HLShoot>, Aim::Enemy},        {add<HLFireArrow>, Aim::Enemy},
    {add<HLBless>, Aim::Knight},      {add<HLShield>, Aim::Knight},      {add<HLAddHpMp>, Aim::Knight},
    {add<HLSneak>, Aim::Enemy},       {add<HLHide>, Aim::Knight},        {add<HLPoison>, Aim::Enemy},
    {add<HLDrunk>, Aim::Self},        {add<HLDuel>, Aim::Enemy},         {add<HLBullshit>, Aim::Enemy},
    {add<HLProtect>, Aim::Knight},    {add<HLCure>, Aim::Knight},        {add<HLSleep>, Aim::Enemy},
    {add<HLHeavenSword>, Aim::Enemy}, {add<HLImmortality>, Aim::Knight}, {add<HLRevive>, Aim::Knight},
}};

/// What a career's first, second and third skill cost for each of the knight's stars.
constexpr std::array<int, skillsPerCareer> mpPerStar{2, 3, 4};

}  // namespace

SDBasicSkillController& addBasicAttackButton(Node& panel, SDConstants::CharacterType side) {
    auto& attack = add<SDAttack>(panel, "attackBtn");
    const bool forKnight = side == SDConstants::CharacterType::Hero;
    attack.TargetTag = forKnight ? ENERMY_TAG : HERO_TAG;
    // Without makeButton an enemy's attack has no _btn, and setUsable then does nothing.
    if (forKnight) attack.makeButton(SkillId::BasicAttack);
    return attack;
}

SDBasicSkillController& addSkillButton(Node& panel, int skillId) {
    // An id outside the table throws here, before a node has been added.
    const SkillTemplate& skillTemplate = templates.at(skillId);
    // The name is more than a label: markTargets searches it for "Revive".
    auto& skill = skillTemplate.add(panel, cat(SkillId::names.at(skillId), "Btn"));
    skill.TargetTag = skillTemplate.aim == Aim::Enemy ? ENERMY_TAG : HERO_TAG;
    skill.isSkillOnlyUseForSelf = skillTemplate.aim == Aim::Self;
    // Ids run in groups of one career, so the remainder is the skill's place within it. Fireball
    // is 3, which gives place 0 and 2 MP per star; EnergyBlast is 5, which gives place 2 and 4 MP.
    // The value must be set before start multiplies it.
    skill.ConsumeMpPerLevel = mpPerStar.at(skillId % skillsPerCareer);
    skill.makeButton(skillId);
    return skill;
}

void addBossActions(Node& panel) {
    add<HLBossHeal>(panel, "bossHeal").TargetTag = HERO_TAG;
    add<HLBossShield>(panel, "bossShield").TargetTag = HERO_TAG;
    add<HLBossAOE>(panel, "bossAoe").TargetTag = HERO_TAG;
}

}  // namespace game
