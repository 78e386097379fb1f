/*
 * Plays real battles through the playtest driver to check what potions do. The fixture seats two
 * knights, opens the fight and waits for a turn, and a test then picks a potion from the list and
 * taps its target, as a player would. Effects arrive some time after the tap, so the tests poll
 * for them rather than read them at once. One test runs for each entry of a table of potion kinds;
 * the others cover raising a dead ally and giving back a potion that was not used.
 */
#include <gtest/gtest.h>

#include "battle/rules/run.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "battle/views/unit/mp_controller.h"
#include "forge/rules/items.h"
#include "frame/views/panel.h"
#include "inventory/rules/item_stacks.h"
#include "playtest/driver.h"
#include "playtest/items.h"
#include "playtest/knights.h"

namespace game {
namespace {

using Unit = SDBattleUnit;

/// A wounded knight, its friend and one enemy to watch, on the knight's turn.
class BattlePotions : public testing::Test {
protected:
    // The knights and settings are in place before the scene opens. The wait is checked with
    // EXPECT because a fatal assertion cannot return from a constructor.
    BattlePotions() {
        playtest::seatKnight(SDConstants::CareerType::Soldier, 5, 20);
        playtest::seatKnight(SDConstants::CareerType::Soldier, 5, 20);
        settings().Intro_Help = settings().autoBattleHint = settings().tut_start_game = 1;
        battle::beginRun(SDConstants::GameType::Normal, 90);
        game.jumpToScene("GameScene");
        EXPECT_TRUE(game.waitUntil([] { return fight().isWaitingPlayerAction; }, 60));
        user = fight().currentActionUnit;
        // Whichever of the two heroes is not on turn: index 1 if the user is at 0, otherwise 0.
        ally = fight().allHeroUnits.at(fight().allHeroUnits.at(0) == user ? 1 : 0);
        enemy = fight().remainingEnermyUnits.at(0);
    }

    // Looked up anew at each call and dereferenced, so it may be called only while the battle's
    // panel exists.
    static SDBattleManager& fight() { return *findPanel<SDBattleManager>(); }

    /// Takes the first potion whose "special" cell starts with `prefix` from the list.
    Row choose(std::string_view prefix) {
        const Table potions = SDDataManager::ReadFromCSV("potion");
        // Some row must match, as the result is dereferenced directly. The colon in a prefix
        // matters: "damage:" does not match "damageAll:", nor "addHP:" a row of
        // "addHPPercentage:".
        const Row row = *std::ranges::find_if(
            potions, [prefix](const Row& potion) { return potion["special"].starts_with(prefix); });
        playtest::giveItems("potion", row.integer("id"));
        // Taps the first cell, so the potion just given has to be first in the list. A potion that
        // needs a target is then waiting for a tap on one.
        game.play("tap potionBtn\n tap HLPotionPanel/cell0\n tap useBtn\n wait 0.4");
        return row;
    }

    // Declared ahead of the units, so it is running before the constructor's body uses it and
    // outlives the references to them.
    playtest::Driver game{{.options = {.language = "en"}}};
    Ref<Unit> user;
    Ref<Unit> ally;
    Ref<Unit> enemy;
};

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The check has to be false before the potion is used and true after.
struct PotionCase {
    const char* name;
    const char* special;
    bool (*tookEffect)(Unit& user, Unit& ally, Unit& enemy);
};

// More than the single point that the ally is left with before the potion.
bool healed(Unit& unit) {
    return unit._hpController->CurrentHp > 1;
}

// Means something only for a unit that began at full health.
bool hurt(Unit& unit) {
    return unit._hpController->CurrentHp < unit._hpController->MaxHp;
}

// clang-format off
const PotionCase potionCases[] = {
    {"Heal", "addHP:", [](Unit&, Unit& ally, Unit&) { return healed(ally); }},
    {"HealShare", "addHPPercentage:", [](Unit&, Unit& ally, Unit&) { return ally._hpController->CurrentHp > ally._hpController->MaxHp / 5; }},
    {"Mana", "addMP:", [](Unit&, Unit& ally, Unit&) { return ally._mpController->CurrentMp > 0; }},
    {"HealAndMana", "addHP:120|", [](Unit&, Unit& ally, Unit&) { return healed(ally) && ally._mpController->CurrentMp > 0; }},
    {"ReviveTheLiving", "revive:", [](Unit&, Unit& ally, Unit&) { return healed(ally); }},
    {"HpRegen", "hpRegenPerTurn:", [](Unit&, Unit& ally, Unit&) { return ally.hpAddStateLastTimes > 0; }},
    {"MpRegen", "mpRegenPerTurn:", [](Unit&, Unit& ally, Unit&) { return ally.mpAddStateLastTimes > 0; }},
    {"Strength", "addStr:", [](Unit&, Unit& ally, Unit&) { return ally.getUnitSTR() > ally.originalSTR; }},
    {"Defence", "addDef:", [](Unit&, Unit& ally, Unit&) { return ally.getUnitDEF() > ally.originalDEF; }},
    {"Damage", "damage:", [](Unit&, Unit&, Unit& enemy) { return hurt(enemy); }},
    {"DamageAll", "damageAll:", [](Unit&, Unit&, Unit& enemy) { return hurt(enemy); }},
    {"DamageSelf", "damageSelf:", [](Unit& user, Unit&, Unit& enemy) { return hurt(user) && hurt(enemy); }},
    {"Poison", "poison:", [](Unit&, Unit&, Unit& enemy) { return enemy.healthStateLastTimes > 0; }},
    {"PoisonAll", "poisonAll:", [](Unit&, Unit&, Unit& enemy) { return enemy.healthStateLastTimes > 0; }},
    {"Sacrifice", "killSelfPoisonAll:", [](Unit& user, Unit&, Unit& enemy) { return user.isDead && enemy.healthStateLastTimes > 0; }},
    {"Blind", "blind:", [](Unit&, Unit&, Unit& enemy) { return enemy.blindStateLastTimes > 0; }},
};
// clang-format on

class EachBattlePotion : public BattlePotions, public testing::WithParamInterface<PotionCase> {};

// The ally starts nearly dead and without mana, so that healing shows, and the user at full
// health, so that a potion's damage to its own drinker shows. The check must fail first, or it
// would pass without the potion doing anything.
TEST_P(EachBattlePotion, TakesEffectAndUsesTheTurn) {
    ally->_hpController->CurrentHp = 1;
    ally->_mpController->CurrentMp = 0;
    user->_hpController->CurrentHp = user->_hpController->MaxHp;
    const auto tookEffect = [this] { return GetParam().tookEffect(*user, *ally, *enemy); };
    ASSERT_FALSE(tookEffect());

    const Row row = choose(GetParam().special);
    // A potion for "NONE" acts without a tap; "HERO" goes to the ally, and anything else to the
    // enemy.
    if (row["target"] != "NONE") game.tapAt((row["target"] == "HERO" ? ally : enemy)->EffectPlayPos->worldPosition());
    EXPECT_TRUE(game.waitUntil(tookEffect, 3));
    EXPECT_EQ(SDDataManager::getPotionNum(row.integer("id")), 0);
    EXPECT_TRUE(game.waitUntil([] { return fight().isWaitingPlayerAction; }, 30));
}

INSTANTIATE_TEST_SUITE_P(All, EachBattlePotion, testing::ValuesIn(potionCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(BattlePotions, AReviveRaisesTheFallen) {
    // A hundred times the ally's full health, so that the blow is sure to kill.
    ally->_hpController->getExtraDamaged(ally->_hpController->MaxHp * 100, false);
    ASSERT_TRUE(game.waitUntil([this] { return ally->isDead; }, 3));
    game.wait(1);
    choose("revive:");
    game.tapAt(ally->EffectPlayPos->worldPosition());
    EXPECT_TRUE(game.waitUntil([this] { return !ally->isDead && healed(*ally); }, 5));
}

// The potion leaves the stock once and must come back once, whether by the cancel button or by
// leaving the scene before a target is tapped. The second round uses the potion returned by the
// first. After the restart a count of 0 would mean it was lost, and 2 that it was returned twice.
TEST_F(BattlePotions, CancellingOrLeavingGivesThePotionBackOnce) {
    const int id = choose("damage:").integer("id");
    EXPECT_FALSE(fight().skillDetailPanel->activeSelf());
    game.play("tap cancelBtn\n wait 0.4");
    EXPECT_EQ(SDDataManager::getPotionNum(id), 1);
    EXPECT_TRUE(fight().skillDetailPanel->activeSelf());

    game.play("wait 1\n tap potionBtn\n tap HLPotionPanel/cell0\n tap useBtn");
    game.jumpToScene("HomeScene");
    EXPECT_FALSE(gameManager().isUsingPotion);
    game.restart();
    EXPECT_EQ(SDDataManager::getPotionNum(id), 1);
}

}  // namespace
}  // namespace game
