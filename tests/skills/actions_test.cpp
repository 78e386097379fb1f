/*
 * Plays skills in a running battle and checks what they do to the units, how long they take and
 * whether the turn returns to the knights. Fight sets up the battle, gives the units common stats
 * and picks a performer, an ally and two enemies; a Maker then puts one skill button on the
 * performer. changesOf() turns a unit's difference from those stats into a short string, which the
 * table in allActions() predicts for each skill. Fight::start() has to run before learn(), run()
 * or any use of the unit references. The later tests set up single situations such as death,
 * immunity, critical hits, auto battle and real taps.
 */
#include <gtest/gtest.h>

#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/unit/stat_sheets.h"
#include "data/rules/data_manager.h"
#include "frame/rules/localization.h"
#include "playtest/driver.h"
#include "playtest/knights.h"
#include "skills/views/actions/action_support.h"
#include "skills/views/actions/ailments.h"
#include "skills/views/actions/area_strikes.h"
#include "skills/views/actions/boss_actions.h"
#include "skills/views/actions/buffs.h"
#include "skills/views/actions/heals.h"
#include "skills/views/actions/melee_strikes.h"
#include "skills/views/actions/ranged_strikes.h"
#include "skills/views/actions/skill_buttons.h"
#include "skills/views/models/character_model.h"
#include "ui/kit.h"

namespace game {
namespace {

using Unit = SDBattleUnit;
using Skill = SDBasicSkillController;

// Units start below their maximum so that gains can be seen as well as losses. Revive's 3000 HP on
// a living ally just fits between 7000 and 10000; a higher start would cut it short.
constexpr int fullHp = 10000;
constexpr int startHp = 7000;
constexpr int startMp = 100;
/// It has three enemies or more.
constexpr int crowdedFloor = 6;

int whole(const Number& number) {
    return Number::ConvertNumberToInt(number);
}

// Heroes and enemies keep their stats in different controllers. Both are handled here as the base
// they share, so callers can change a stat without asking which side the unit is on.
SDBasicProperty& sheetOf(const Unit& unit) {
    if (unit.isHero()) return *unit._heroController;
    return *unit._enemyController;
}

/// A real battle, stopped at a knight's turn, in which everybody has the same round stats.
class Fight {
public:
    // The driver is a member, so it is already built when this body runs and settings() and
    // seatKnight() have a game to work on. Three knights are seated, which leaves an ally beside
    // the performer.
    Fight() {
        settings().Intro_Help = 1;
        for (int seat = 0; seat < 3; ++seat) playtest::seatKnight(SDConstants::CareerType::Soldier, 2);
    }

    // May be called again on the same Fight: it begins a new run and replaces all the references,
    // so a Skill or Unit taken from the previous battle must not be used afterwards. It returns
    // void because ASSERT_TRUE leaves the function with a plain return.
    void start(int floor = crowdedFloor) {
        battle::beginRun(SDConstants::GameType::Normal, floor);
        game.jumpToScene("GameScene");
        manager = SDGameController::Instance()->_battleManager;
        ASSERT_TRUE(game.waitUntil([&] { return !manager->allUnits.empty(); }, 20));
        // The stats are set twice. This first time gives everybody a large HP pool before any unit
        // acts; the second, once a knight's turn has come, puts back HP and MP that changed while
        // waiting.
        forEach(manager->allUnits, standardise);
        ASSERT_TRUE(awaitKnightsTurn());
        forEach(manager->allUnits, standardise);
        self = manager->currentActionUnit;
        // Units are compared by address, so the ally is the first knight in the list that is not
        // the performer itself.
        ally = firstOf(manager->allHeroUnits, [&](const Unit& knight) { return &knight != self.get(); });
        // The first and the last enemy are two different units only if the floor has at least two,
        // which the default floor ensures. Area skills need both, to show that they reach beyond
        // their target.
        foe = manager->allEnermyUnits.front();
        lastFoe = manager->allEnermyUnits.back();
    }

    bool awaitKnightsTurn() {
        return game.waitUntil([&] { return manager->isWaitingPlayerAction; }, 30);
    }

    /// Gives the acting knight another button.
    Skill& learn(const std::function<Skill&(Node&)>& add) {
        // The button goes below the acting knight's own skill panel, and the game makes one step
        // before the skill is handed out, so callers can start it at once.
        Skill& skill = add(self->_apController->node());
        game.step();
        return skill;
    }

    /// The seconds that the action still took.
    double finish(const Skill& skill) {
        // Counts game time from this call, not from StartSkill(). A caller that wants the full
        // duration must therefore call it straight after the start, with no waiting in between.
        const double from = world().time().game;
        EXPECT_TRUE(game.waitUntil([&] { return !skill.isProcessing; }, 5));
        return world().time().game - from;
    }

    // For tests that look only at the outcome; the time that finish() returns is dropped. The
    // target is passed on as given, whatever side the skill's TargetTag names.
    void run(Skill& skill, Unit& target) {
        skill.StartSkill(*self, target);
        finish(skill);
    }

    // The damage is 100000, ten times the maximum HP, so it kills at any HP a test has set. It is
    // static with a plain Unit& parameter so that forEach() can take it directly.
    static void kill(Unit& unit) { unit._hpController->getDamaged(fullHp * 10, true, false); }

    // Declared before the references on purpose: members are destroyed in reverse order, so the
    // references go first and the game that holds the units goes last.
    playtest::Driver game{{.options = {.language = "en"}}};
    Ref<SDBattleManager> manager;
    Ref<Unit> self;
    Ref<Unit> ally;
    Ref<Unit> foe;
    Ref<Unit> lastFoe;

private:
    // Several stats are held both on the sheet and on the unit or its HP and MP controllers. The
    // chained assignments keep the copies equal, so that buffs and limits start from the same
    // number.
    static void standardise(Unit& unit) {
        SDBasicProperty& sheet = sheetOf(unit);
        sheet.LEVEL = 3;
        sheet.HP = unit._hpController->MaxHp = fullHp;
        sheet.MP = unit._mpController->MpMaxValue = fullHp;
        sheet.STR = unit.originalSTR = 100;
        sheet.MGDamage = unit.originalMgDamage = 200;
        sheet.DEF = unit.originalDEF = 25;
        sheet.HPRegenPerTurn = unit.originalHpRegen = 0;
        sheet.MGRate = 10;
        sheet.CRIDmg = 50;
        // With no critical hits, dodges or other reductions, chance and side effects drop out of
        // the damage and the tables can name exact numbers.
        sheet.CRI = sheet.DODGE = sheet.DmgReduction = sheet.DmgReflection = 0;
        // Knights take physical and magic damage in full, enemies take 80 % and 50 %. Slash on an
        // enemy therefore gives 100 x 1.5 x 0.8 = 120.
        unit.physReduce = unit.isHero() ? 0 : 20;
        unit.magicReduce = unit.isHero() ? 0 : 50;
        unit._hpController->CurrentHp = startHp;
        unit._mpController->CurrentMp = startMp;
    }
};

/// How a unit differs from the standard one, such as "hp-120 sleep2".
std::string changesOf(const Unit& unit) {
    std::string text;
    // Adds one entry, with a space before it unless it is the first. An unchanged unit therefore
    // gives an empty string, which is what the tables write for a unit that must not be touched.
    const auto note = [&text](bool applies, const auto&... pieces) {
        if (applies) text += cat(text.empty() ? "" : " ", pieces...);
    };
    // A minus sign comes with the number itself, so only gains need one added: 6880 HP gives
    // "hp-120" and 7220 gives "hp+220". No change leaves no entry.
    const auto noteChange = [&](const char* name, int change) {
        note(change != 0, name, change > 0 ? "+" : "", change);
    };
    // The states are of different enum types, hence the generic parameter; zero stands for a state
    // that is not active.
    const auto holds = [](auto state) { return static_cast<int>(state) != 0; };
    note(unit.isDead, "dead");
    // A dead unit shows "dead" in place of its HP loss, but its MP and states are still listed, as
    // in "dead mp-3".
    if (!unit.isDead) noteChange("hp", whole(unit._hpController->CurrentHp) - startHp);
    noteChange("mp", whole(unit._mpController->CurrentMp) - startMp);
    // The value is the unit's total while the state lasts, not the amount added, and the number
    // after the x is the turns left: "def30x3" is a defence of 30, up from 25, for three turns.
    note(holds(unit._currentDefenseState), "def", unit.getUnitDEF(), "x", unit.defenseStateLastTimes);
    note(holds(unit._currentRageState), "rage", whole(unit.getUnitSTR()), "/", whole(unit.getUnitMGDamage()), "x",
         unit.rageStateLastTimes);
    note(holds(unit._currentTauntState), "taunt", unit.tauntStateLastTimes);
    note(holds(unit._currentSleepState), "sleep", unit.sleepStateLastTimes);
    // Being hidden takes both the state and the invisibility flag. If only one of them were set,
    // nothing would be noted and a test that expects "hide2" would fail.
    note(holds(unit._currentHideState) && unit.isInvisibleToEnemy, "hide", unit.hideStateLastTimes);
    note(holds(unit._currentBlindState), "blind", unit.blindDegree, "x", unit.blindStateLastTimes);
    note(holds(unit._currentHealthState), "poison", whole(unit.poisonDamagePerTurn), "x", unit.healthStateLastTimes);
    note(holds(unit._currentHpAddState), "hpRegen", whole(unit.getUnitHPRegenPerTurn()), "x", unit.hpAddStateLastTimes);
    note(holds(unit._currentMpAddState), "mpRegen", whole(unit.getUnitMPRegenPerTurn()), "x", unit.mpAddStateLastTimes);
    return text;
}

using Maker = std::function<Skill&(Node&)>;

// Returns a recipe, not a button, because the button can be made only once the battle stands and
// its performer is known. The same recipe can then serve several battles.
Maker career(int skillId) {
    return [skillId](Node& panel) -> Skill& { return addSkillButton(panel, skillId); };
}

// For skills outside the career list, which are added as bare components and need their side and
// cost filled in. One MP per level at level 3 gives the "mp-3" of the table; the plain attack and
// the boss skills take none. The side is kept as a pointer, so it has to be a string that lives
// on, such as a constant or a literal.
template <class Kind>
Maker extra(const char* side) {
    return [side](Node& panel) -> Skill& {
        Skill& skill = panel.addChild("extra").add<Kind>();
        skill.TargetTag = side;
        skill.ConsumeMpPerLevel = 1;
        return skill;
    };
}

// One row of the table: how to make a skill, how long it takes and the changesOf() strings of the
// four units afterwards. An empty string demands that nothing changed, while a null pointer skips
// the check.
struct Case {
    const char* name;
    Maker make;
    double seconds;
    // What becomes of the performer, another knight, the first enemy and the last; none where chance decides.
    const char* self;
    const char* ally;
    const char* foe;
    const char* lastFoe;
};

// The numbers follow from the stats in standardise() with no temple levels, except for the skills
// whose chance a test must first make certain. "rage180/360x3", for example, is 100 and 200 raised
// by 80 %. A change to standardise() means working through this table again. The row "Devotion"
// uses the career skill Punish, whereas the row "Punish" uses HLPunish, a different class.
std::vector<Case> allActions() {
    using namespace SkillId;
    constexpr const char* knights = SDConstants::HERO_TAG;
    constexpr const char* enemies = SDConstants::ENERMY_TAG;
    // clang-format off
    return {
        {"Attack", extra<SDAttack>(enemies), 1.28, "", "", "hp-80", ""},
        {"Taunt", career(Taunt), 1.5, "mp-6 taunt1", "", "", ""},
        {"Block", career(Block), 1.5, "mp-9 def30x3", "", "", ""},
        {"Slash", career(Slash), 1.28, "mp-12", "", "hp-120", ""},
        {"Fireball", career(Fireball), 1.4, "mp-6", "", "hp-110", ""},
        {"Storm", career(Storm), 2, "mp-9", "", "hp-82", "hp-82"},  // 8250 x 0.01F falls just short of 82.5
        {"EnergyBlast", career(EnergyBlast), 1.4, "mp-12", "", "hp-275", ""},
        {"Heal", career(Heal), 1.9, "mp-6", "hp+220", "", ""},
        {"Purify", career(Purify), 1.9, "mp-9", "", "hp-88", "hp-88"},
        {"GroupHeal", career(GroupHeal), 1.9, "hp+176 mp-12", "hp+176", "", ""},
        {"AOEArrow", career(AOEArrow), 1.6, "mp-6", "", "hp-40", "hp-40"},
        {"Shoot", career(Shoot), 1.4, "mp-9", "", "hp-160", ""},
        {"FireArrow", career(FireArrow), 2, "mp-12", "", "hp-80", "hp-80"},
        {"Bless", career(Bless), 1.5, "mp-6 rage180/360x3", "rage180/360x3", "", ""},
        {"Shield", career(Shield), 1.9, "mp-9", "def30x3", "", ""},
        {"Devotion", career(Punish), 1.5, "mp-12", "mp+50", "", ""},
        {"Sneak", career(Sneak), 1.28, "hp+45 mp-6", "", "hp-90", ""},
        {"Hide", career(Hide), 1.9, "mp-9", "hide2", "", ""},
        {"Poison", career(Poison), 2, "mp-12", "", "hp-80 poison50x1", ""},
        {"Drunk", career(Drunk), 2, "hp-2100 mp-6 rage200/200x3", "", "", ""},
        {"Duel", career(Duel), 1.28, "hp-1000 mp-9", "", "hp-300", ""},
        {"Bullshit", career(Bullshit), 1.5, "mp-12", "", "sleep1", "sleep1"},
        {"Protect", career(Protect), 1.9, "mp-6 def40x3", "def40x3", "", ""},
        {"Cure", career(Cure), 1.5, "mp-9", "hp+330", "", ""},
        {"Sleep", career(Sleep), 1.9, "mp-12", "", "sleep2", ""},
        {"HeavenSword", career(HeavenSword), 1.4, "mp-6", "", "hp-160", ""},
        {"Immortality", career(Immortality), 1.9, "mp-9", "rage150/300x3", "", ""},
        {"Revive", career(Revive), 1.9, "mp-12", "hp+3000", "", ""},
        {"Rage", extra<HLRage>(enemies), 1.28, "mp-3", "", "hp-160", ""},
        {"Punish", extra<HLPunish>(enemies), 1.4, "mp-3", "", "hp-120", ""},
        {"Boom", extra<HLBoom>(enemies), 2, "mp-3", "", "hp-150", ""},
        {"DamageSelf", extra<HLDamageSelfAndRandomEnemy>(enemies), 1.28, "hp-10 mp-3", "", nullptr, nullptr},
        {"HpRegen", extra<HLHpRegen>(knights), 1.9, "mp-3", "hpRegen10x3", "", ""},
        {"MpRegen", extra<HLMpRegen>(knights), 1.9, "mp-3", "mpRegen10x3", "", ""},
        {"AddDef", extra<HLAddDef>(knights), 1.5, "mp-3", "def32x3", "", ""},
        {"AddStr", extra<HLAddStr>(knights), 1.5, "mp-3", "rage220/200x3", "", ""},
        {"Blind", extra<HLBlind>(enemies), 1.5, "mp-3", "", "blind30x3", ""},
        {"PoisonAll", extra<HLPoisonAll>(enemies), 1.9, "mp-3", "", "poison10x2", "poison10x2"},
        {"KillSelf", extra<HLKillSelfPoisonAll>(enemies), 2, "dead mp-3", "", "poison10x2", "poison10x2"},
        {"BossAOE", extra<HLBossAOE>(knights), 2.3, "hp-80", "hp-80", "", ""},
        {"BossHeal", extra<HLBossHeal>(knights), 1.9, "hp+200", "", "", ""},
        {"BossShield", extra<HLBossShield>(knights), 1.5, "def50x3", "", "", ""},
    };
    // clang-format on
}

// Each career has three consecutive skill ids, so the quotient picks the career and the remainder
// the skill within it: id 7 is career 2, second skill. The level belongs to the player, so it also
// holds for battles started later.
void setTempleLevel(int skillId, int level) {
    SDDataManager::getTempleByCareer(skillId / 3).at(static_cast<int>(TempleType::Skill1) + skillId % 3) = level;
}

// Skills for the knights' side get the ally and not the performer, so the table can tell an effect
// on the target from one on the performer.
Unit& targetOf(const Fight& fight, const Skill& skill) {
    return skill.TargetTag == SDConstants::HERO_TAG ? *fight.ally : *fight.foe;
}

// Goes through the whole table with one Fight and a new battle for each row, so no state or lost
// HP carries over from one skill to the next.
TEST(Actions, EachDoesItsWorkOnTimeAndHandsTheTurnBack) {
    Fight fight;
    // This makes their chances certain.
    for (const int skillId : {SkillId::Hide, SkillId::Bullshit, SkillId::Sleep}) setTempleLevel(skillId, 20);

    for (const Case& action : allActions()) {
        SCOPED_TRACE(action.name);
        fight.start();
        Skill& skill = fight.learn(action.make);
        skill.StartSkill(*fight.self, targetOf(fight, skill));
        // A second start is ignored, and costs nothing.
        skill.StartSkill(*fight.self, targetOf(fight, skill));
        // Starting a skill uses up the turn at once, before the action has ended. That is also why
        // the wait at the end of the loop cannot succeed merely because the old turn is still
        // open.
        EXPECT_FALSE(fight.manager->isWaitingPlayerAction);
        // Allows from 0.02 seconds less to 0.08 more than the table says, since an action ends on
        // a frame and not at an exact moment. For 1.28 that is 1.26 to 1.36.
        EXPECT_NEAR(fight.finish(skill), action.seconds + 0.03, 0.05);

        EXPECT_EQ(changesOf(*fight.self), action.self);
        // A performer that lives must be back in its resting animation; one that sacrificed itself
        // is left out.
        if (!fight.self->isDead) EXPECT_EQ(fight.self->model()._armatureComp->animationName(), "idle");
        EXPECT_EQ(changesOf(*fight.ally), action.ally);
        // Comparing a std::string with a null pointer is undefined, so the rows left to chance
        // have to be skipped here.
        if (action.foe) EXPECT_EQ(changesOf(*fight.foe), action.foe);
        if (action.lastFoe) EXPECT_EQ(changesOf(*fight.lastFoe), action.lastFoe);
        EXPECT_TRUE(fight.awaitKnightsTurn());
    }
}

// Kills one of the two just after the start, while the action is still under way. Each skill must
// then still end, free the turn and leave the victim at zero HP.
TEST(Actions, TheTurnComesBackWhenThePerformerOrTheTargetDiesMeanwhile) {
    Fight fight;
    for (const Case& action : allActions()) {
        for (const bool performerDies : {true, false}) {
            SCOPED_TRACE(cat(action.name, performerDies ? ", performer" : ", target"));
            fight.start();
            Skill& skill = fight.learn(action.make);
            Unit& victim = performerDies ? *fight.self : targetOf(fight, skill);
            skill.StartSkill(*fight.self, targetOf(fight, skill));
            Fight::kill(victim);
            fight.finish(skill);

            // Revive is the one skill that undoes the death, and only if the target was the one to
            // die: its ally stands up again with half of 10000, which is 5000.
            const bool revived = !performerDies && skill.skillIndex == SkillId::Revive;
            EXPECT_EQ(whole(victim._hpController->CurrentHp), revived ? fullHp / 2 : 0);
            EXPECT_EQ(victim.isDead, !revived);
            EXPECT_TRUE(fight.awaitKnightsTurn());
        }
    }
}

// The action is stretched to 30 seconds and its floor is cleared meanwhile. The first wait ends
// within 28 seconds, so the skill is still running when the next turn opens; its late end must not
// take that turn away from the knight who has it.
TEST(Actions, OneThatOutlastsItsFloorEndsQuietly) {
    Fight fight;
    fight.start();
    Skill& skill = fight.learn(career(SkillId::Poison));
    skill.effectLastTime = 30;
    skill.StartSkill(*fight.self, *fight.foe);
    forEach(fight.manager->allEnermyUnits, Fight::kill);
    // The reference to the enemy turns empty once that unit is destroyed, which shows that the old
    // floor is gone.
    ASSERT_TRUE(fight.game.waitUntil([&] { return !fight.foe && fight.manager->isWaitingPlayerAction; }, 28));

    const Ref<Unit> acting = fight.manager->currentActionUnit;
    ASSERT_TRUE(fight.game.waitUntil([&] { return !skill.isProcessing; }, 32));
    fight.game.wait(3);
    // The three seconds before this give a wrongly ended turn time to show itself as a change of
    // the acting unit.
    EXPECT_EQ(fight.manager->currentActionUnit, acting);
}

// Slash's factor grows from 1.5 to 2.1 with three temple levels, and a critical hit adds its 50 %.
// The critical hit temple at level 9 must leave the result alone. The CRI value is set after
// start(), which would have put it back to zero.
TEST(Actions, CriticalHitsAndSkillTemplesRaiseTheDamageAndStatTemplesDoNot) {
    Fight fight;
    fight.start();
    sheetOf(*fight.self).CRI = 100;
    setTempleLevel(SkillId::Slash, 3);
    player().templeSoldier[static_cast<int>(TempleType::Cri)] = 9;
    fight.run(fight.learn(career(SkillId::Slash)), *fight.foe);
    EXPECT_EQ(changesOf(*fight.foe), "hp-252");  // 100 x 2.1 x 1.5 x 0.8
}

TEST(Actions, AreaStrikesLeaveCorpsesAlone) {
    Fight fight;
    for (const int skillId : {SkillId::AOEArrow, SkillId::FireArrow, SkillId::Storm, SkillId::Purify}) {
        fight.start();
        // A full reduction would bring a hit on the corpse down to nothing, so the HP could not
        // give it away. The test looks instead at the texts that appear below the corpse.
        fight.foe->physReduce = fight.foe->magicReduce = 100;
        Fight::kill(*fight.foe);
        Skill& skill = fight.learn(career(skillId));
        skill.StartSkill(*fight.self, *fight.lastFoe);
        // Waiting for the change on the living enemy makes sure that the strike has landed before
        // the corpse is looked at.
        ASSERT_TRUE(fight.game.waitUntil([&] { return !changesOf(*fight.lastFoe).empty(); }, 3));
        for (const Text* text : fight.foe->node().getAllInChildren<Text>()) {
            EXPECT_NE(text->text(), T("C7Knight34")) << skillId;
            EXPECT_NE(text->text(), T("C7Knight37")) << skillId;
        }
    }
}

// The temple levels make both sleep skills certain to succeed, so an empty result can come only
// from the immunity.
TEST(Actions, ImmunityStopsSleepAndTheSacrificeButNotOtherPoison) {
    Fight fight;
    for (const int skillId : {SkillId::Bullshit, SkillId::Sleep}) setTempleLevel(skillId, 20);
    const std::vector<std::pair<Maker, const char*>> cases{{career(SkillId::Sleep), ""},
                                                           {career(SkillId::Bullshit), ""},
                                                           {extra<HLKillSelfPoisonAll>(""), ""},
                                                           {extra<HLPoisonAll>(""), "poison10x2"}};
    for (const auto& [make, changes] : cases) {
        fight.start();
        fight.foe->immuneNegtiveEffect = true;
        fight.run(fight.learn(make), *fight.foe);
        EXPECT_EQ(changesOf(*fight.foe), changes);
    }
}

TEST(Actions, APotionUsesItsOwnAmountsAndNoMp) {
    Fight fight;
    fight.start();
    auto& poison = fight.manager->node().addChild("potions").add<HLPoison>();
    poison.ConsumeMpPerTime = 5;
    // The last three numbers come back as "hp-1 poison77x4": damage, poison per turn and turns.
    // The cost of 5 set just above must not be charged, so the performer stays unchanged.
    poison.PotionStartSkill(*fight.self, *fight.foe, 1, 77, 4);
    fight.finish(poison);
    EXPECT_EQ(changesOf(*fight.self), "");
    EXPECT_EQ(changesOf(*fight.foe), "hp-1 poison77x4");
    EXPECT_TRUE(fight.awaitKnightsTurn());
}

TEST(Actions, AutoBattleChoosesSkillsByTheStateOfTheField) {
    Fight fight;
    fight.start();
    std::vector<Ref<Skill>> skills;
    // Learning the skills in the order of their ids lets the vector be indexed by SkillId further
    // down, and fixes the order of the names in the expected strings.
    for (int id = 0; id < careerSkillCount; ++id) skills.emplace_back(fight.learn(career(id)));
    const auto wanted = [&] {
        std::string names;
        for (const auto& skill : skills) {
            if (skill->isSkillMeetConditionToAutoRelease()) names += cat(SkillId::names.at(skill->skillIndex), " ");
        }
        return names;
    };
    EXPECT_EQ(wanted(),
              "Taunt Block Slash Storm EnergyBlast Purify AOEArrow FireArrow Bless Punish Sneak Poison Bullshit "
              "Protect HeavenSword Immortality ");

    // One enemy left, and a knight at exactly 40 %.
    while (fight.manager->remainingEnermyUnits.size() > 1) Fight::kill(*fight.manager->remainingEnermyUnits.back());
    fight.ally->_hpController->CurrentHp = fullHp * 4 / 10;
    EXPECT_EQ(wanted(),
              "Taunt Slash EnergyBlast Heal GroupHeal Shoot FireArrow Bless Punish Sneak Poison Duel Protect Cure "
              "HeavenSword Immortality ");
    // The target is read only after wanted() has asked the skills about the new state of the
    // field.
    EXPECT_EQ(skills[SkillId::Cure]->_autoBattleTarget, fight.ally);

    // That knight has fallen, and the performer is weak.
    Fight::kill(*fight.ally);
    fight.self->_hpController->CurrentHp = fullHp / 4;
    sheetOf(*fight.self).LEVEL = 5;
    EXPECT_EQ(wanted(), "Slash EnergyBlast GroupHeal Shoot FireArrow Bless Punish Sneak Poison Protect Cure Revive ");
    EXPECT_EQ(skills[SkillId::Revive]->_autoBattleTarget, fight.ally);
}

TEST(Actions, ChancesComeUpAsOftenAsTheyShould) {
    Fight fight;
    fight.start();
    // With 100000 rolls the standard deviation at 21 % is about 0.13 points, so a tolerance of 0.5
    // is nearly four of them and chance failures are rare.
    const auto percent = [](const std::function<bool()>& roll) {
        constexpr int rolls = 100'000;
        int hits = 0;
        for (int made = 0; made < rolls; ++made) hits += roll() ? 1 : 0;
        return 100.0 * hits / rolls;
    };
    const auto howOftenChosen = [&](const Maker& make) {
        Skill& skill = fight.learn(make);
        return percent([&] { return skill.isSkillMeetConditionToAutoRelease(); });
    };
    sheetOf(*fight.self).LEVEL = 1;
    EXPECT_NEAR(percent([&] { return HLPurify::checkIfPurify(*fight.self, *fight.ally); }), 21, 0.5);
    EXPECT_NEAR(howOftenChosen(extra<HLBossAOE>("")), 50, 1);
    EXPECT_NEAR(howOftenChosen(extra<HLBossShield>("")), 20, 1);
    // All enemies still stand at 70 % HP, which does not count as wounded for this heal, so it
    // must not be chosen even once.
    EXPECT_EQ(howOftenChosen(extra<HLBossHeal>("")), 0);
    // Only the last roll counts, so two wounded allies do not make the heal likelier.
    fight.foe->_hpController->CurrentHp = fight.lastFoe->_hpController->CurrentHp = 1;
    // If each of the two wounded enemies had its own chance, the result would be 1 - 0.8 x 0.8 =
    // 36 %.
    EXPECT_NEAR(howOftenChosen(extra<HLBossHeal>("")), 20, 1);
}

// At level 3 Duel costs 9 MP and a tenth of the maximum HP, which is 1000. With 1001 HP one point
// remains and the button is on; with exactly 1000 it must be off.
TEST(Actions, ButtonsAreOffWithoutMpAndDuelWhenItWouldBeFatal) {
    Fight fight;
    fight.start();
    Skill& duel = fight.learn(career(SkillId::Duel));
    const auto usableWith = [&](int hp, int mp) {
        fight.self->_hpController->CurrentHp = hp;
        fight.self->_mpController->CurrentMp = mp;
        // HP and MP are written directly here, so the button has to be told to look at them again
        // before it is read.
        duel.refreshBtnState();
        return duel._btn->interactable();
    };
    EXPECT_FALSE(usableWith(1001, 8));
    EXPECT_FALSE(usableWith(1000, 9));
    EXPECT_TRUE(usableWith(1001, 9));
}

// Uses the soldier's own Taunt button and taps on the screen, where the other tests add a button
// and call StartSkill(). Taunt is aimed at the knight itself, so the second tap goes to its own
// body.
TEST(Actions, TappingASkillAndItsTargetPerformsIt) {
    Fight fight;
    fight.start();
    const std::string knight = fight.self->node().name;
    fight.game.play(cat("tap ", knight, "/TauntBtn\n expect \"Taunt (Physical)\"\n wait 1"));
    fight.game.tapAt(bodyOf(*fight.self));
    EXPECT_TRUE(fight.game.waitUntil([&] { return fight.self->tauntStateLastTimes == 1; }, 3));
}

}  // namespace
}  // namespace game
