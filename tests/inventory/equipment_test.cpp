/*
 * Checks the inventory rules from the outside: tests fill the bag, hand items to soldiers by key,
 * and compare the stacks that remain with a list worked out by hand. Copies on knights still
 * belong to the owned stacks, so what lies unequipped is the owned count minus the worn copies.
 * The capacity, badge and dismissal tests rest on that subtraction. One long random run compares
 * the rules with a simple count of copies, and the last tests fix the texts built for potions,
 * names and effects.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/random.h"
#include "frame/rules/localization.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "support/game_test.h"
#include "support/knights.h"

namespace game {
namespace {

using namespace SDDataManager;
using SDConstants::CareerType;
using testing::ElementsAre;

using EquipmentTest = GameTest;

constexpr EquipType armor = EquipType::Armor;
constexpr EquipType stone = EquipType::Stone;

TEST_F(EquipmentTest, WornCopiesLeaveTheUnequippedListAndASoldItemLeavesItsSlot) {
    addSoldier(1);
    addSoldier(2);
    addArmor(tunicId, 3, 2, 0, 2);
    // The worn copy is recorded at level 5 while the stack has level 3, yet it is taken off that
    // stack: id and refine level decide the match, not the level. One of two copies stays listed,
    // and the second knight empties the list.
    equipArmor(1, tunicId, 5, 2, 0, 7);
    EXPECT_THAT(GetAllUnequipArmors(false), ElementsAre(EquipStack{tunicId, 3, 2, 1, 0}));
    equipArmor(2, tunicId, 5, 2, 0, 7);
    EXPECT_TRUE(GetAllUnequipArmors(false).empty());

    // Both copies are sold while worn, so the slot has to fall back to id 0 instead of naming an
    // item that is no longer owned. An unknown knight key gives a null result, not an empty slot.
    sellArmor(tunicId, 2, 2);
    EXPECT_EQ(GetHeroEquipArmor(1)->equipId, 0);
    EXPECT_FALSE(GetHeroEquipArmor(3));
}

TEST_F(EquipmentTest, CareersWearOnlyTheirTypes) {
    const auto wearable = [](EquipType kind, CareerType career) {
        std::string types;
        // Types that suit are joined into one string. The range runs past the types that suit at
        // both ends, so a wrongly accepted -1, 7 or 8 would show up in the text.
        for (int type = -1; type <= 8; ++type) types += suitsCareer(kind, type, career) ? cat(type) : "";
        return types;
    };
    EXPECT_EQ(wearable(EquipType::Handheld, CareerType::Mage), "256");
    EXPECT_EQ(wearable(EquipType::Handheld, CareerType::Thief), "1345");
    EXPECT_EQ(wearable(EquipType::Handheld, CareerType::Angel), "0123456");
    EXPECT_EQ(wearable(armor, CareerType::Paladin), "01");
    EXPECT_EQ(wearable(stone, CareerType::Tramp), "0");
    EXPECT_EQ(getStoneSuitCareerText(1), "Suits: Soldier Paladin Angel");
    EXPECT_EQ(getHandheldSuitCareerText(7), "Suits: " + T("NONE"));
}

TEST_F(EquipmentTest, TheAutoEquipBadgeWantsAnEmptySlotAndAnUnwornItemThatSuitsIt) {
    addSoldier(1);
    addSoldier(2, 4);  // with a second stone slot
    EXPECT_FALSE(canFillEmptySlot(1)) << "the placeholder weapon suits nobody";
    const EquipStack ring = addToBag(stone, ringId, 2);
    EXPECT_TRUE(canFillEmptySlot(1));
    equip(1, EquipSlot::Stone1, ring, 0);
    equip(2, EquipSlot::Stone1, ring, 0);
    // Knight 2 has a free second stone slot, but both rings are worn, so nothing is left to fill
    // it.
    EXPECT_FALSE(canFillEmptySlot(2));

    // A third ring is spare now. Knight 1 has no free slot for it, while knight 2 still does.
    addToBag(stone, ringId);
    EXPECT_FALSE(canFillEmptySlot(1));
    EXPECT_TRUE(canFillEmptySlot(2));
    equip(2, EquipSlot::Stone2, ring, 0);
    equip(1, EquipSlot::MasterHand, addToBag(EquipType::Handheld, swordId), 0);
    EXPECT_FALSE(canFillEmptySlot(1)) << "the off hand is empty, but the only sword is worn";
    addToBag(EquipType::Handheld, swordId + 1);
    EXPECT_TRUE(canFillEmptySlot(1));
    EXPECT_FALSE(canFillEmptySlot(99));
}

TEST_F(EquipmentTest, OnlyANewUnequippedStackOverflowsAFullBag) {
    addSoldier(1);
    equip(1, EquipSlot::Armor, addToBag(armor, tunicId), 0);
    addToBag(armor, tunicId + 1, 1);
    addToBag(armor, tunicId + 2, 2);
    // Knight 1 wears the tunic, which leaves two unworn stacks. Two more would make 4, over the
    // limit of 3; a bag filled exactly to its limit does not count as overflowing.
    bagCapacity(armor) = 3;
    EXPECT_FALSE(checkArmorUnequipedUpToMaxNum(false));
    EXPECT_TRUE(checkArmorUnequipedUpToMaxNum(2));

    bagCapacity(armor) = 2;
    EXPECT_TRUE(checkRemoveArmorUpToMaxNum(tunicId, 0));
    EXPECT_TRUE(checkFireHeroEquipsUnequipedUpToMaxNum(1));
    // Taking off the tunic adds a stack. Putting on the single copy of tunicId + 1 removes one, so
    // 2 remain and fit. Of tunicId + 2 there are two copies, so its stack stays behind and the bag
    // would need 3 places.
    EXPECT_FALSE(checkReplaceArmorUpToMaxNum(tunicId, 0, tunicId + 1, 0));
    EXPECT_TRUE(checkReplaceArmorUpToMaxNum(tunicId, 0, tunicId + 2, 0));

    equip(1, EquipSlot::Armor, ownedStacks(armor).back(), 0);
    bagCapacity(armor) = 3;
    EXPECT_FALSE(checkRemoveArmorUpToMaxNum(tunicId + 2, 0)) << "it joins its twin";
}

TEST_F(EquipmentTest, ADismissalDiscardsOnlyWhileTheBagIsOverCapacity) {
    addSoldier(1, 4);
    equip(1, EquipSlot::Stone1, addToBag(stone, ringId), 0);
    equip(1, EquipSlot::Stone2, addToBag(stone, ringId + 1), 0);
    equip(1, EquipSlot::Armor, addToBag(armor, tunicId), 0);
    bagCapacity(stone) = bagCapacity(armor) = 1;
    dismissAndDiscard(1);
    // Two different rings return to a bag with one place. The one from the first slot is
    // discarded, after which the second fits and is kept. The lone armor is within its limit and
    // survives.
    EXPECT_THAT(ownedStacks(stone), ElementsAre(testing::Field(&EquipStack::id, ringId + 1)));
    EXPECT_EQ(ownedStacks(armor).size(), 1);
}

// Plays random turns and keeps its own tally by id and refine level. After each turn the unworn
// and worn copies together must equal that tally, so a copy lost or doubled is reported with the
// turn in which it happened.
TEST_F(EquipmentTest, NoCopyAppearsOrVanishesWhateverThePlayerDoes) {
    using Item = std::pair<int, int>;  // id and refine level
    constexpr int knights = 3;
    std::map<Item, int> expected;
    Random dice(11);
    // The tally has no entry for discarded stones, so the bag must be large enough for dismissals
    // to return everything.
    bagCapacity(stone) = 1000;
    for (int key = 1; key <= knights; ++key) addSoldier(key, 4);

    for (int turn = 0; turn < 1500; ++turn) {
        const int key = dice.range(1, knights + 1);
        const EquipSlot slot = stoneSlot(dice.range(0, 2) == 0);
        const std::vector<EquipStack> spare = unequippedStacks(stone, true);
        const EquipStack pick = spare.empty() ? EquipStack{} : spare.at(dice.range(0, static_cast<int>(spare.size())));
        // With nothing spare there is no stone to wear, sell or refine, so the turn adds one
        // instead and the empty pick goes unused.
        switch (spare.empty() ? 0 : dice.range(0, 6)) {
            case 0: ++expected[{addToBag(stone, ringId + dice.range(0, 3)).id, 0}]; break;
            case 1: equip(key, slot, pick, 0); break;
            case 2: unequip(key, slot); break;
            case 3:
                sellStone(pick.id, pick.upLv, 1);
                --expected[{pick.id, pick.upLv}];
                break;
            case 4:
                addStoneUpLv(pick.id, pick.upLv);
                --expected[{pick.id, pick.upLv}];
                ++expected[{pick.id, pick.upLv + 1}];
                break;
            // The knight returns under the same key with empty slots; its stones must reappear in
            // the bag, so the tally stays unchanged.
            default: dismissAndDiscard(key), addSoldier(key, 4);
        }
        // Restarts at turns 250, 750 and 1250, so the tally must also hold across a restart.
        if (turn % 500 == 250) restart();

        std::map<Item, int> found;
        for (const EquipStack& stack : unequippedStacks(stone, false)) found[{stack.id, stack.upLv}] += stack.num;
        for (int wearer = 1; wearer <= knights; ++wearer) {
            for (const EquipStack& worn : outfitOf(wearer)) {
                if (worn.id != 0) ++found[{worn.id, worn.upLv}];
            }
        }
        // Stones that ran out have no entry in found, so a leftover zero would make equal maps
        // differ.
        std::erase_if(expected, [](const auto& entry) { return entry.second == 0; });
        ASSERT_EQ(found, expected) << "turn " << turn;
    }
}

TEST_F(EquipmentTest, PotionFiguresRiseWithTheMagicBonusExceptPercentagesAndTurns) {
    struct Case {
        const char* special;
        const char* shown;
    };
    EXPECT_EQ(GetPotionDes("{0}", "addHP:100", true), "100");
    player().addMgDmgPerc = 50;
    // A special text is a name, a figure and perhaps turns, with | between effects. With a bonus
    // of 50, 100 becomes 150 and 3 becomes 4.5, shown as 4. A placeholder without a value stays as
    // it is, sleep shows its turns alone, and three effects give an empty text.
    for (const auto& [special, shown] : {Case{"addHP:100", "150(100)/{1}"},
                                         {"addHP:3", "4(3)/{1}"},
                                         {"addHPPercentage:20", "20(20)/{1}"},
                                         {"addDef:30,3", "30(30)/3"},
                                         {"poison:100,3", "150(100)/3"},
                                         {"sleep:9999,5", "5/{1}"},
                                         {"addHP:100|addMP:50", "150(100)/75(50)"},
                                         {"a:1|b:2|c:3", ""}}) {
        EXPECT_EQ(GetPotionDes("{0}/{1}", special, true), shown) << special;
    }
    EXPECT_EQ(GetPotionDes("{0}", "addHP:100", false), "150");
}

TEST_F(EquipmentTest, NamesCarryTheirRarityAndEffectsTheirLines) {
    EXPECT_EQ(getEquipNameTranslation("Soldier"), "Soldier ※");
    EXPECT_EQ(getEquipNameTranslation("Soldier⑩⑩"), "Soldier ※※※");
    // Of the five zeros, critical damage still gets a line; the others give none.
    EXPECT_EQ(GetEquipDes(5, 0, 0, 0, 0, 0, 7), T("cri_DES", 5) + T("criDamage_DES", 0) + T("hpRegenPerTurn_DES", 7));
    EXPECT_NE(getFiveRareKnightStoneDes(10072), "");
    EXPECT_EQ(getFiveRareKnightStoneDes(10073), "");
}

}  // namespace
}  // namespace game
