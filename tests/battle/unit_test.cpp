/*
 * Checks single fighters and the room that things take on screen. The first tests work on one
 * unit's sheets, controllers and states, setting its fields directly and comparing hit points,
 * skills, icons or texts. The later ones open their own game for each language or screen size and
 * test that names, tags and messages overlap nothing that must stay readable. They share helpers
 * that seat a full team, open a floor without tutorials and reach a unit's labels. Rectangles are
 * compared only after the game has run on, so that the layout is up to date.
 */
#include <map>

#include "battle/views/bonus/random_event.h"
#include "battle/views/scene/controls.h"
#include "battle/views/turns/action_bar.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/unit/mp_controller.h"
#include "battle/views/unit/stat_sheets.h"
#include "battle_test.h"
#include "engine/widgets/button.h"
#include "frame/views/popouts/popout_controller.h"
#include "inventory/rules/equipment_slots.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/roster.h"
#include "skills/views/actions/skill_action.h"
#include "skills/views/detail/skill_detail.h"
#include "skills/views/detail/skill_icons.h"
#include "skills/views/models/character_model.h"

namespace game {
namespace {

using Fighter = BattleTest;

/// The HP that a knight at full health loses to a hit of 100.
Number lossTo100(SDBattleUnit& unit, bool canReduce = true) {
    // Heals first, so that hits do not add up and successive calls can be compared. The hit is not
    // magic, and canReduce tells whether the unit's own reductions apply.
    SDHpController& hp = *unit._hpController;
    hp.recoverHp();
    hp.getDamaged(100, false, canReduce);
    return hp.MaxHp - hp.CurrentHp;
}

TEST_F(Fighter, AKnightsSheetAddsWhatItWearsBeforeThePartyBonus) {
    constexpr int armorId = 110305;
    const int hashcode = seatKnight(CareerType::Soldier, 3);
    seatKnight(CareerType::Mage, 2);
    SDDataManager::addArmor(armorId, 3, 2, 1, 1);
    SDDataManager::equipArmor(hashcode, armorId, 5, 2, 1, 0);
    player().addHpPerc = 50;
    enter(1);

    StatBlock own;
    own.initHeroData(*SDDataManager::GetHeroOwnedByHashcode(hashcode));
    // The party bonus of 50 per cent covers the armor as well. With 100 HP of its own and 30 from
    // armor, a knight would have 130 * 1.5 = 195, not 150 + 30 = 180.
    EXPECT_EQ(knight().getUnitHP(), (own.HP + equipmentRow(EquipType::Armor, armorId).number("hp") * 3) * 1.5F);
    // Stars decide how many skills a knight brings: two at three stars, one at two.
    EXPECT_EQ(knight(0).skills, (std::vector<std::string>{"Taunt", "Block"}));
    EXPECT_EQ(knight(1).skills, (std::vector<std::string>{"Fireball"}));
}

// The base stats leave a special knight's id 0; the battle must still know it by its own.
TEST_F(Fighter, ASpecialKnightFightsUnderItsOwnId) {
    constexpr int mageId = firstSpecialKnightId + 4;
    playtest::seatSpecialKnight(mageId, 5);
    seatKnight(CareerType::Mage, 5);
    gameManager().DEBUG_GODLIKE = true;
    enter(1);
    // Waits for the special knight's own turn, because the detail panel read at the end shows the
    // skill of whoever is acting.
    await([&] { return fight().currentActionUnit.get() == &knight(0); });

    SDBattleUnit& special = knight(0);
    SDBattleUnit& plain = knight(1);
    EXPECT_EQ(special.getUnitID(), mageId);
    EXPECT_EQ(special.actionArrow->position.y, 42.9F);
    EXPECT_EQ(plain.actionArrow->position.y, 0);
    // Two mages of equal stars hold the same three spells, so only the look of the icons may
    // differ: the special knight's are the rare version of the same pictures.
    for (SDBattleUnit* unit : {&special, &plain}) {
        const auto& buttons = unit->_apController->skillGroups;
        ASSERT_EQ(buttons.size(), 4U);
        // Slot 0 is left out; slots 1 to 3 hold Fireball and the two skill ids after it.
        for (int slot = 1; slot < 4; ++slot) {
            const Sprite icon = skillIcon(SkillId::Fireball + slot - 1);
            EXPECT_EQ(buttons[slot]->node().get<Image>()->sprite(), unit == &special ? rareSkillIcon(icon) : icon);
        }
    }
    for (const auto& icon : fight().actionBarManager->allActionUnit) {
        if (icon->isEnemy) continue;
        EXPECT_EQ(icon->portraitAnimType(), SDConstants::CharacterAnimType::Mage);
        // The portrait on the bar must carry the unit's own id as well, not just the right career.
        EXPECT_EQ(icon->node().getInChildren<CharacterModel>()->linkedCharacterId, icon->_battleUnit->getUnitID());
    }
    // In battle the detail shows the selected skill alone, in its first row, which keeps the plain name.
    EXPECT_EQ(fight().skillDetailPanel->get<SDSkillDetailController>()->skillNameTexts[0]->text(),
              T("Skill_Name_99") + T("C7Knight32"));
}

// Each special knight's headgear has its own height, and its portrait its own career.
TEST_F(Fighter, EachSpecialKnightHasItsOwnArrowLiftAndPortrait) {
    using enum SDConstants::CharacterAnimType;
    const std::map<int, std::pair<float, SDConstants::CharacterAnimType>> expected{
        {firstSpecialKnightId, {10, Soldier}},
        {firstSpecialKnightId + 1, {4, Thief}},
        {firstSpecialKnightId + 2, {44.199997F, Paladin}},
        {firstSpecialKnightId + 3, {26.5F, Archer}},
        {firstSpecialKnightId + 4, {42.9F, Mage}}};
    for (const auto& [id, look] : expected) playtest::seatSpecialKnight(id, 1);
    enter(1);

    // If a knight were not seated, the loops below would pass without having looked at it.
    ASSERT_EQ(fight().allHeroUnits.size(), expected.size());
    for (const auto& unit : fight().allHeroUnits) {
        SCOPED_TRACE(unit->getUnitID());
        // The lookup throws for an id outside the table, so a knight that lost its id fails the
        // test here.
        EXPECT_EQ(unit->actionArrow->position.y, expected.at(unit->getUnitID()).first);
    }
    for (const auto& icon : fight().actionBarManager->allActionUnit) {
        if (!icon->isEnemy) EXPECT_EQ(icon->portraitAnimType(), expected.at(icon->_battleUnit->getUnitID()).second);
    }
}

TEST_F(Fighter, DefenceReductionTauntAndPoisonApplyInTurn) {
    enter(1);
    SDBattleUnit& unit = knight();
    // Without dodging, the losses below do not depend on chance.
    unit._heroController->DODGE = 0;
    unit._heroController->DmgReduction = 20;
    unit.setUnitDEF(50);
    // A hit of 100 is cut in steps. Reduction of 20 leaves 80; the defence state with DEF 50
    // halves that to 40; taunting takes off another 40 per cent and leaves 24. DEF does nothing
    // before the state is set.
    EXPECT_EQ(lossTo100(unit), 80);
    unit._currentDefenseState = SDConstants::DefenseType::Defense;
    EXPECT_EQ(lossTo100(unit), 40);
    unit._currentTauntState = SDConstants::TauntType::Taunt;
    EXPECT_EQ(lossTo100(unit), 24);
    // A hit that may not be reduced skips reduction and defence but still meets the taunt: 100 *
    // 0.6 = 60.
    EXPECT_EQ(lossTo100(unit, false), 60);

    unit._currentHealthState = SDConstants::HealthType::Poisoning;
    unit.setPoisonDamage(7);
    // The blow itself now misses, so the 7 lost can come only from the poison.
    unit._heroController->DODGE = 100;
    EXPECT_EQ(lossTo100(unit), 7) << "poison follows even a dodged hit";
    game.play("expect \"MISS\"\n expect \"-7\"");
}

TEST_F(Fighter, AMagicShieldTakesOnlyMagicAndSpillsNothing) {
    enter(1);
    SDHpController& hp = *enemy()._hpController;
    enemy().hasMagicShield = true;
    hp.refreshState();
    game.wait(0.2);
    hp.getDamaged(hp.MaxHp * 100, false, true);
    // A shield holds five times the full HP. The first hit is not magic and leaves it whole,
    // though it is a hundred times the fighter's HP.
    EXPECT_EQ(hp.CurrentMShieldHp, hp.MaxHp * 5);
    hp.getDamaged(hp.MaxHp * 100, true, true);
    EXPECT_FALSE(enemy().hasMagicShield);
    // The magic hit is far larger than the shield, yet what is left over does not reach the HP.
    EXPECT_EQ(hp.CurrentHp, hp.MaxHp);
}

TEST_F(Fighter, TheThirdFullResistBringsAHint) {
    enter(1);
    enemy().physReduce = 100;
    for (int hit = 0; hit < 3; ++hit) {
        // Looked at before each resist, so the hint may not appear after the first or the second,
        // only after the third.
        EXPECT_FALSE(game.shows({T("C7Knight39"), true}));
        enemy().showPhysReduceAnim(false);
        game.wait(0.5);
    }
    EXPECT_TRUE(game.shows({T("C7Knight39"), true}));
}

TEST_F(Fighter, StatesRunOutAndRestoreTheStats) {
    enter(1);
    SDBattleUnit& unit = knight();
    const Number strength = unit.getUnitSTR();
    unit._currentRageState = SDConstants::RageType::Rage;
    unit.rageStateLastTimes = 2;
    unit.setUnitSTR(strength * 2);
    unit.showRageState();
    // Shown twice on purpose: the status line must still carry one mark for rage, which the text
    // below confirms.
    unit.showRageState();
    unit._currentHealthState = SDConstants::HealthType::Poisoning;
    unit.healthStateLastTimes = 1;
    unit.setPoisonDamage(5);
    unit.showUnhealthState();
    const Text& line = *unit.node().find("statusPanel/status")->get<Text>();
    EXPECT_EQ(line.text(), "⑥⑤");

    // Rage was given two turns and poison one, so the first check ends the poison and the second
    // the rage. The strength doubled above must then be back at its old value.
    unit.checkStates();
    EXPECT_EQ(line.text(), "⑥");
    EXPECT_EQ(unit.getPoisonDamage(), 0);
    unit.checkStates();
    EXPECT_EQ(line.text(), "");
    EXPECT_EQ(unit.getUnitSTR(), strength);
}

TEST_F(Fighter, AFallenKnightRisesWithWhatItIsGiven) {
    seatKnight(CareerType::Soldier, 5, 20);
    seatKnight(CareerType::Archer, 5, 20);
    enter(1);
    // Picks the knight whose turn it is not, so that the death does not cut into a turn being
    // waited for.
    SDBattleUnit& fallen = fight().currentActionUnit.get() == &knight(0) ? knight(1) : knight(0);
    // More than the knight has, to empty its MP. The 4 found after the revive are then just what
    // revive was given.
    fallen._mpController->consumeMp(1'000'000);
    slay({fallen});
    game.wait(2);
    EXPECT_EQ(fight().remainingHeroUnits.size(), 1U);

    fallen.revive(30, 4);
    EXPECT_EQ(fight().remainingHeroUnits.size(), 2U);
    EXPECT_EQ(fallen._hpController->CurrentHp, 30);
    EXPECT_EQ(fallen._mpController->CurrentMp, 4);
    game.play("expect \"+30\"\n wait 1\n expect not extraDamageText");
}

TEST_F(Fighter, ABossNamesAllItsDropsInOneMessage) {
    gameManager().DEBUG_GODLIKE = true;
    enter(310);
    enemy()._enemyController->showDropItems();
    const auto messages = world().scenes().active().getAllInChildren<SLPopoutController>();
    // A single message has to carry the whole list, however many kinds of material fell.
    ASSERT_EQ(messages.size(), 1U);
    const std::vector<int>& tally = gameManager().dropMaterials;
    for (int index = 0; index < std::ssize(tally); ++index) {
        // The tally has one place for each material, starting at id 10001, so index 2 stands for
        // 10003. Kinds that did not drop need no entry.
        if (tally[index] == 0) continue;
        const std::string entry = cat(SDDataManager::getMaterialNameById(10001 + index), '+', tally[index]);
        EXPECT_NE(messages.front()->messageText->text().find(entry), std::string::npos) << entry;
    }
}

TEST_F(Fighter, AnEnemyPaysItsGoldWithEveryBonus) {
    player().addGoldPerc = 50;
    enter(1);
    gameManager().goldRate = 2;
    // Read before the blow, since the enemy is gone by the next floor.
    const Number worth = enemy().getUnitGoldRate();
    tap(enemy());
    await([] { return currentFloor() == 2; });
    // Half as much again from the player's bonus and double from goldRate: 1.5 * 2 = 3.
    EXPECT_EQ(battle::goldGot(), worth * 3);
}

// Serves the tests that run their own driver without the fixture. Both pointers are followed
// unchecked, so the battle scene must be open.
SDBattleManager& battleOnScreen() {
    return *SDGameController::Instance()->_battleManager;
}

Node& barsOf(const SDBattleUnit& unit) {
    return *unit.node().find("statusPanel/below");
}

// The label exists even while its sign is switched off, but its text and size are those last set.
Text& nameOf(const SDBattleUnit& unit) {
    return *unit.node().find("actionSign/nameText")->get<Text>();
}

/// A knight of each star count from one to six, in every seat.
void seatSixKnights() {
    // The remainder spreads the six knights over four careers, in the order 1, 2, 3, 0, 1, 2.
    for (int stars = 1; stars <= 6; ++stars) seatKnight(static_cast<CareerType>(stars % 4), stars);
}

/// Opens a normal floor with the battle's tutorials behind the player, and waits for the team's first move.
bool openFloor(playtest::Driver& game, int floor) {
    // Set before the scene opens, so that no tutorial holds up the first turn.
    settings().Intro_Help = settings().first_time_fail_game = settings().tut_start_game = 1;
    battle::beginRun(GameType::Normal, floor);
    game.jumpToScene("GameScene");
    // Gives false if the first move has not come within the limit, so callers should assert on it
    // before touching a unit.
    return game.waitUntil([] { return battleOnScreen().isWaitingPlayerAction; }, 60);
}

/// The widest of the names that a hired knight can be given, in the language of the game.
std::string widestKnightName() {
    std::string widest;
    float width = 0;
    // Measures on a knight's real name label, so font and size are the ones in play. Its text is
    // left at the last name tried; the caller has to set it again.
    Text& ruler = nameOf(*battleOnScreen().allHeroUnits.at(0));
    for (const char* list : {"maleNames", "femaleNames"}) {
        for (const Row& row : SDDataManager::ReadFromCSV(list)) {
            ruler.setText(T(row["names"]));
            // The generous width keeps a name from being wrapped, so the full length of its line
            // is compared. Of equally wide names the first is kept.
            if (const float own = ruler.preferredSize(1e6F).x; own > width) widest = T(row["names"]), width = own;
        }
    }
    return widest;
}

// The formation's rows are close: whatever place a knight's name takes on its turn, it must leave every other
// fighter, its bars and its rank readable.
TEST(FighterName, OnItsTurnAKnightsNameCoversNoOtherFighter) {
    for (const std::string language : {"en", "zh-Hans", "zh-Hant"}) {
        SCOPED_TRACE(language);
        // A new game for each language, since the language is chosen at the start and the names
        // are translated by it.
        playtest::Driver game{{.options = {.language = language}}};
        seatSixKnights();
        gameManager().DEBUG_GODLIKE = true;
        ASSERT_TRUE(openFloor(game, 58));
        ASSERT_EQ(battleOnScreen().allHeroUnits.size(), 6U);

        const std::string name = widestKnightName();
        // Signs are switched off everywhere first, so that each pass has just one name on show, as
        // on a real turn.
        for (const auto& unit : battleOnScreen().allUnits) unit->actionSign->setActive(false);
        for (const auto& acting : battleOnScreen().allHeroUnits) {
            // Every knight gets the widest name, which makes each place in the formation face the
            // worst case.
            nameOf(*acting).setText(name);
            acting->actionSign->setActive(true);
            // Gives the sign time to appear and the label to be laid out before its rectangle is
            // read.
            game.wait(0.1);
            const Rect label = nameOf(*acting).node().worldRect();
            EXPECT_TRUE(nameOf(*acting).activeInHierarchy());
            for (const auto& other : battleOnScreen().allUnits) {
                // The acting knight may lie under its own name.
                if (other == acting) continue;
                // The figure, the bars, and the stars or the wards' icons under them.
                for (const Node* part : {&other->node(), &barsOf(*other)}) {
                    EXPECT_TRUE(label.intersect(part->worldRect()).empty())
                        << acting->node().name << " on " << other->node().name << '/' << part->name;
                }
            }
            acting->actionSign->setActive(false);
            // Confirms that the name goes away with its sign, so it cannot stay behind in the next
            // pass.
            EXPECT_FALSE(nameOf(*acting).activeInHierarchy());
        }
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

// The tag that brings in auto battle hangs between the tray's skills and the auto button, on every screen and at the
// largest size of its breathing, clear of both rows.
TEST(BattleTray, TheAutoBattleTagTouchesNeitherRow) {
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        playtest::Driver game{{.options = {.language = "en"}, .size = size}};
        player().maxPassLevel = 50;
        seatKnight(CareerType::Soldier, 5, 20);
        ASSERT_TRUE(openFloor(game, 50));

        const SDGameUIController& controls = *battleOnScreen().gameUIController;
        Node& tag = *controls.autoBattleHint;
        // A hidden tag would prove nothing about the room it takes.
        ASSERT_TRUE(tag.activeInHierarchy());
        const Vec2 scale = tag.scale;
        // Sets the peak of the breathing by hand and measures there, so the test need not catch
        // the right frame. The old scale is put back afterwards.
        tag.setScale(1.06F);
        // With room to spare: a tag that all but touches a row reads as stuck to it.
        constexpr Vec2 margin{0, 6};
        const Rect largest{tag.worldRect().min - margin, tag.worldRect().max + margin};
        tag.scale = scale;
        // The tag hangs from the button, to follow it wherever the row puts it.
        EXPECT_TRUE(largest.intersect(tag.parent()->worldRect()).empty());
        const auto skills = game.screen().find({"tray/socket"});
        // An empty list would let the loop below pass without a single comparison.
        ASSERT_FALSE(skills.empty());
        for (const Node* socket : skills) EXPECT_TRUE(largest.intersect(socket->worldRect()).empty());
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

// What a door gives is told over the field while the team stands still, and hides no fighter of a full team, nor the
// turn bar and the floor's progress over them.
TEST(BattleEvent, ItsMessageCoversNoFighter) {
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        playtest::Driver game{{.options = {.language = "en"}, .size = size}};
        seatSixKnights();
        // Godlike keeps the full team standing, and alwaysGoodEvent narrows what the door can
        // bring.
        gameManager().DEBUG_GODLIKE = gameManager().alwaysGoodEvent = true;
        ASSERT_TRUE(openFloor(game, 12));
        SDGameController::Instance()->showEventLayer();
        // The text appears only after the door has opened, and the short wait lets it settle in
        // its place.
        game.play("tap leftDoorBtn\n until eventText\n wait 0.4");

        Node& text = *game.screen().find({"eventText"}).at(0);
        std::vector<const Node*> covered;
        for (const char* bar : {"actionBar", "levelBar"}) covered.push_back(game.screen().find({bar}).at(0));
        for (const auto& unit : battleOnScreen().allUnits) covered.push_back(&unit->node());
        // One event shows one message, so the others are put into the same label by hand: each has
        // its own length and could spread differently.
        for (const char* key : {"EventSpring", "EventGold", "EventStairs", "EventSleep", "EventPoison"}) {
            text.get<Text>()->setText(T(key));
            // One frame lets the label and its background take the size of the new text.
            game.step();
            // Both the panel that holds the text and the background are tried, as either may reach
            // further.
            for (const Node* shown : {text.parent(), game.screen().find({"eventBg"}).at(0)}) {
                for (const Node* node : covered) {
                    EXPECT_TRUE(shown->worldRect().intersect(node->worldRect()).empty())
                        << key << ": " << shown->name << " on " << node->name;
                }
            }
        }
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

/// Whether a node and every node over it are opaque enough to be seen.
bool seen(const Node& node) {
    // Fading a parent hides its children, so the whole chain up to the root is walked. One link
    // below 0.05 is enough; the alphas are compared singly and not multiplied.
    for (const Node* part = &node; part; part = part->parent()) {
        if (part->alpha < 0.05F) return false;
    }
    return true;
}

// A boss falls alone, and its drops are told where it stood: the message covers no fighter, bar or button, neither
// while it stands nor while it rises away.
TEST(BossDrops, TheirMessageCoversNoFighterBarOrButton) {
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        playtest::Driver game{{.options = {.language = "en"}, .size = size}};
        seatSixKnights();
        gameManager().DEBUG_GODLIKE = true;
        ASSERT_TRUE(openFloor(game, 310));
        battleOnScreen().hideSkillDetail();
        SDBattleUnit& boss = *battleOnScreen().remainingEnermyUnits.at(0);
        // As much damage as the boss has HP, magic and not to be reduced, so that one blow is
        // enough.
        boss._hpController->getDamaged(boss.getUnitHP(), true, false);

        const Node& scene = world().scenes().active();
        std::vector<const Node*> covered;
        // Gathered before another frame runs. The boss is not in the list, because the message is
        // meant to stand in its place.
        for (const char* part : {"levelBar", "actionBar", "tray"}) covered.push_back(game.screen().find({part}).at(0));
        for (const auto& knight : battleOnScreen().allHeroUnits)
            covered.insert(covered.end(), {&knight->node(), &barsOf(*knight)});
        // Buttons that are faded out are left out, since covering them hides nothing from the
        // player.
        for (const Button* button : scene.getAllInChildren<Button>()) {
            if (seen(button->node())) covered.push_back(&button->node());
        }

        int framesSeen = 0;
        // The step sits in the loop's head, so frames that are skipped with continue still move
        // the game on. Rectangles are read anew in every frame because the message rises.
        for (int frame = 0; frame < 240; ++frame, game.step()) {
            const auto messages = scene.getAllInChildren<SLPopoutController>();
            if (messages.empty()) continue;
            const Node& strip = *messages.front()->alertWindow;
            // Before it fades in and after it fades out, the strip may lie anywhere.
            if (!seen(strip)) continue;
            ++framesSeen;
            for (const Node* node : covered) {
                EXPECT_TRUE(strip.worldRect().intersect(node->worldRect()).empty())
                    << node->name << " at frame " << frame;
            }
        }
        // Guards against a message that never showed: without more than 60 visible frames the
        // overlap checks would have proved little.
        EXPECT_GT(framesSeen, 60);
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

}  // namespace
}  // namespace game
