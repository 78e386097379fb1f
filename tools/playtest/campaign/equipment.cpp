/*
 * Forges, wears, buys and sells equipment for the knights that bestKnights picks. Pure helpers
 * choose an item or a recipe from the game's state, and the errands at the end carry the choice
 * out by taps. The choice is repeated after a forging or a change of outfit, because materials,
 * bag and outfits have changed by then. Forging follows the main target first and a rota of kinds
 * after that, while selling makes room in a bag that would otherwise stop further forging.
 */
#include "forge/rules/forge_level.h"
#include "forge/rules/items.h"
#include "forge/rules/recipes.h"
#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/forging/recipe_layer.h"
#include "home/rules/kingdom.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_equip_item.h"
#include "inventory/views/cells/single_item.h"
#include "inventory/views/equip/equip_select.h"
#include "knights/rules/base_stats.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"
#include "store/views/merchant/store_panel.h"

namespace playtest::campaign {
namespace {

using namespace game;
using namespace SDDataManager;

constexpr int tenForge = 10;
// Counted in stacks, not in single items.
constexpr int sparesKept = 3;
constexpr int mostForgingsAVisit = 15;

// By `EquipSlot`, and by `ForgeType`
constexpr std::array slotButtons{"armorBtn", "masterHandBtn", "slaveHandBtn", "stone1Btn", "stone2Button"};
constexpr std::array kindNames{"armor", "handheld", "stone", "potion"};

const char* nameOf(ForgeType type) {
    return kindNames.at(static_cast<std::size_t>(type));
}

double worthOf(EquipType kind, const EquipStack& item) {
    // An empty slot has id 0 and is worth nothing, so any item of positive worth beats it.
    if (item.id == 0) return 0;
    const Row row = equipmentRow(kind, item.id);
    StatBlock stats;
    stats.initData(row.integer("level"), BaseStats::ofItem(row, item.upLv), item.id, "");
    return campaign::worthOf(stats);
}

bool hasSlot(const Knight& knight, EquipSlot slot) {
    return slot != EquipSlot::Stone2 || GetHeroDataByID(knight->id, knight->starNumUpgradeTimes).canEquipTwoStones;
}

std::optional<EquipStack> betterItem(const Knight& knight, EquipSlot slot) {
    if (!hasSlot(knight, slot)) return std::nullopt;
    const EquipType kind = kindOf(slot);
    std::optional<EquipStack> better;
    // The bar starts at the worn item and rises with every better find, so the best one is left at
    // the end. With 50 worn and 50, 70 and 60 in the bag, the 70 is chosen. An equal item does not
    // count as better, or two equal pieces would be swapped forever.
    double toBeat = worthOf(kind, outfitOf(knight->hashCode).at(static_cast<std::size_t>(slot)));
    for (const EquipStack& item : unequippedStacksFor(kind, careerOf(knight->id), false)) {
        const double worth = worthOf(kind, item);
        if (worth <= toBeat) continue;
        toBeat = worth;
        better = item;
    }
    return better;
}

void putOn(Hands& hands, EquipSlot slot, const EquipStack& item) {
    hands.tap(cat("SDHeroDetail/", slotButtons.at(static_cast<std::size_t>(slot))));
    // The upgrade level is compared too, since stacks of the same item can differ in it.
    hands.tapCell<SDSingleItem>(panel<SDEquipSelect>().node(),
                                [&](const auto& cell) { return cell.itemId == item.id && cell.itemUpLv == item.upLv; });
    hands.tap("equipedOrRemoveBtn");
    // A full bag asks whether the old piece may be lost.
    hands.tapAny({"confirmButton"});
}

/// The lowest level that a seated knight wears of that kind; 0 while a slot is empty.
int poorestWorn(EquipType kind) {
    // Stays at the top level when no seated knight has a slot of that kind. Both stone slots count
    // for a knight who can use two.
    int poorest = topForgeLevel;
    for (const Knight& knight : bestKnights()) {
        const Outfit outfit = outfitOf(knight->hashCode);
        for (const EquipSlot slot : equipSlots) {
            if (kindOf(slot) != kind || !hasSlot(knight, slot)) continue;
            const int id = outfit.at(static_cast<std::size_t>(slot)).id;
            poorest = std::min(poorest, id == 0 ? 0 : equipmentRow(kind, id).integer("level"));
        }
    }
    return poorest;
}

struct Forging {
    ForgeType type;
    int level;
    bool isTen;
};

// Searches downwards from the forge's level or highestLevel, whichever is lower, and takes the
// first recipe that has its materials and room in the bag. Ten at once are chosen when materials
// and room allow for that as well; otherwise a single piece is made.
std::optional<Forging> bestForging(ForgeType type, int lowestLevel, int highestLevel = topForgeLevel) {
    for (int level = std::min(highestLevel, getForgeLevel()); level >= lowestLevel; --level) {
        const std::optional<Recipe> recipe = Recipe::find(type, level);
        if (!recipe || recipe->timesAffordable(1) == 0 || bagIsFull(type, false)) continue;
        return Forging{type, level, recipe->timesAffordable(tenForge) > 0 && !bagIsFull(type, true)};
    }
    return std::nullopt;
}

std::optional<Forging> forgingForTarget() {
    const Mission* mission = openMission();
    if (!mission) return std::nullopt;
    // The mission's id is both the lowest and the highest level, so no other level will do. When
    // that recipe cannot be made, nextForging falls back on its rota.
    if (mission->kind.starts_with("forge")) return bestForging(ForgeType::Handheld, mission->id, mission->id);
    for (const ForgeType type : {ForgeType::Armor, ForgeType::Handheld, ForgeType::Stone, ForgeType::Potion}) {
        if (mission->kind == cat(nameOf(type), "All")) return bestForging(type, 1);
    }
    return std::nullopt;
}

/// The highest recipe that can be paid for. The kinds share their materials, so they take turns.
std::optional<Forging> nextForging(int turn) {
    if (const std::optional<Forging> asked = forgingForTarget()) return asked;
    constexpr std::array rota{EquipType::Handheld, EquipType::Armor, EquipType::Handheld, EquipType::Stone};
    std::optional<Forging> best;
    for (std::size_t step = 0; step < rota.size(); ++step) {
        // The turn decides where the rota starts, and a later kind must offer a higher level to
        // win, so equal levels go to the kind whose turn it is. Turn 1 asks for armor, handheld,
        // stone and handheld, in that order.
        const EquipType kind = rota.at((turn + step) % rota.size());
        // Until the forge is complete, even a piece that nobody will wear gives it experience.
        const auto forging = bestForging(forgeTypeFor(kind), getForgeLevel() < topForgeLevel ? 1 : poorestWorn(kind));
        if (forging && (!best || forging->level > best->level)) best = forging;
    }
    return best;
}

// The forge must be open already, because its panel is used without a check. The kind is set
// before the level, as the steps are counted from the level shown after that: from 7 to 4 takes
// three taps down.
void forge(Hands& hands, const Forging& forging) {
    constexpr double hammering = 1.5;
    const HLForgeMaterial& recipes = *findPanel<HLForgeMaterial>();
    if (recipes.forgeType != forging.type) hands.tap(cat("forgePage/", nameOf(forging.type), "Btn"));
    for (int level = recipes.forgeLevel; level > forging.level; --level) hands.tap("levelDownBtn");
    for (int level = recipes.forgeLevel; level < forging.level; ++level) hands.tap("levelUpBtn");
    hands.tap(forging.isTen ? "produceTenBtn" : "produceBtn");
    // The result window is closed after the hammering has had its time.
    hands.wait(hammering);
    hands.tap(forging.isTen ? "HLForgeTenSuccess/closeBtn" : "HLForgeSuccess/closeBtn");
}

}  // namespace

void forgeEquipment(Hands& hands) {
    // Experience serves as the counter of turns, so no state of its own is kept. With 12
    // experience at forge level 4 the turn is 3, which puts stones first.
    const auto turn = [] { return player().forge->forgeExp / getForgeLevel(); };
    if (!kingdom::isOpen(Feature::Forge) || !nextForging(turn())) return;
    hands.tap("forgeBtn");
    for (int count = 0; count < mostForgingsAVisit; ++count) {
        const std::optional<Forging> forging = nextForging(turn());
        if (!forging) break;
        forge(hands, *forging);
    }
}

void equipKnights(Hands& hands) {
    for (const Knight& knight : bestKnights()) {
        if (std::ranges::none_of(equipSlots, [&](EquipSlot slot) { return betterItem(knight, slot).has_value(); }))
            continue;
        // The roster stays open behind the closed detail window, so it is opened from home for the
        // first knight alone.
        if (!shownPanel<HLKnightManagePanel>()) {
            hands.tap("leagueBtn");
            hands.tap("HLLeague/knightBtn");
        }
        hands.tapCell<SDSingleItem>(panel<HLKnightManagePanel>().node(),
                                    [&](const auto& cell) { return cell.itemHashcode == knight->hashCode; });
        for (const EquipSlot slot : equipSlots) {
            // Asked again for each slot, since a stone put into the first slot has left the bag
            // and can no longer fill the second.
            if (const std::optional<EquipStack> item = betterItem(knight, slot)) putOn(hands, slot, *item);
        }
        hands.tap("SDHeroDetail/closeBtn");
    }
}

void visitMerchant(Hands& hands) {
    if (!targetAsksFor("buy")) return;
    hands.tap("merchantBtn");
    const SDSingleEquipItem* cheapest = nullptr;
    for (const auto* good : panel<HLStorePanel>().node().getAllInChildren<SDSingleEquipItem>()) {
        const bool forGold = good->type == ForgeType::Material || good->type == ForgeType::Potion;
        if (forGold && !good->isSold && (!cheapest || good->buyPrice < cheapest->buyPrice)) cheapest = good;
    }
    // If the cheapest good is beyond the purse, so are the others, and the visit ends without a
    // purchase.
    if (!cheapest || GetCoin() < cheapest->buyPrice) return;
    hands.tap(pathOf(cheapest->node()) + "/buyBtn");
    hands.tap("HLStoreItemDetail/buyBtn");
}

void sellSpares(Hands& hands) {
    for (const EquipType kind : equipKinds) {
        // Selling waits until the bag lacks room for a forging of ten.
        if (!bagLacksRoom(kind, tenForge)) continue;
        std::vector<EquipStack> spares = unequippedStacks(kind, true);
        std::erase_if(spares, [](const EquipStack& item) { return item.id == placeholderItemId; });
        if (std::ssize(spares) <= sparesKept) continue;
        hands.tap("leagueBtn");
        hands.tap("HLLeague/bagBtn");
        hands.tap(cat(nameOf(forgeTypeFor(kind)), "Tab"));
        hands.tap("quickSellModeBtn");
        // The list was taken before any sale, so the first three stacks are the ones kept, however
        // the bag changes meanwhile.
        for (const EquipStack& item : spares | std::views::drop(sparesKept)) {
            hands.tapCell<HLSingleBagItem>(
                panel<HLBagPanel>().node(), [&](const auto& cell) { return cell.itemId == item.id; }, "quickSellBtn");
        }
        // The next kind starts again from the home scene's leagueBtn, which the bag's windows
        // would leave out of reach.
        hands.goHome();
    }
}

}  // namespace playtest::campaign
