/*
 * Builds gallery entries for the bag, forge and potion panels, each pairing a name with a recipe.
 * The recipes share the player state and items that stockBag sets up; small helpers then open a
 * panel and play a script of taps on it. Recipes are put together during static initialisation,
 * while the panel calls sit inside lambdas that wait until a recipe is opened.
 */
#include "forge/rules/forge_level.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/forging/forge_panel.h"
#include "forge/views/potions/potion_panel.h"
#include "gallery/entry.h"
#include "home/rules/progress.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/views/cells/single_item.h"
#include "playtest/items.h"
#include "playtest/knights.h"

namespace gallery {
namespace {

using namespace game;
using playtest::giveItems;

void stockBag(Driver&) {
    // The third argument follows from the id: 200305 leaves 1 when divided by 3 and gets 2, while
    // 220305 leaves 0 and gets 1. The scripts below pick cells by number, so a change to these
    // lists can change what a script taps.
    for (const int id : {200305, 210305, 220305, 200202, 230204, 240103, 250301}) giveItems("handheld", id, 1 + id % 3);
    SDDataManager::addHandheldUpLv(200305, 0);
    for (const int id : {10001, 10003, 10009, 10015, 10019, 10027, 10041, 10080}) giveItems("potion", id, 3);
    for (const int id : {10003, 10004, 10008, 10009, 10013, 10014, 10018, 10019, 10022, 10030, 10068})
        giveItems("material", id, 60);
    player().handheldUnlockedNum = 20;
    player().kingdomLv = 9;
    player().dimension = 1;
    player().n_coin = Number(90000000);
    SDDataManager::addHpPerc(20);
    SDDataManager::addForgeExp(25);
    SDDataManager::addEssenceNum(480);
    settings().tut_forge = 1;
    settings().newTuts[4] = true;
    playtest::seatKnight(SDConstants::CareerType::Soldier, 3);
}

// The opener is a plain function pointer, so a lambda passed here must capture nothing. The inner
// lambda copies both the pointer and the script, because taps refers to a string that may be gone
// when the recipe is opened.
Recipe in(void (*openPanel)(), const std::string& taps, double settle) {
    return {.prepare = stockBag,
            .open =
                [=](Driver& game) {
                    openPanel();
                    game.play(taps);
                },
            .settle = settle};
}

Recipe inBag(const std::string& taps = "", double settle = 1) {
    return in([] { panel<HLBagPanel>().open(); }, taps, settle);
}

Recipe inForge(const std::string& taps = "", double settle = 1) {
    return in([] { panel<HLBagPanel>().gotoForgeBtnTapped(); }, taps, settle);
}

void openEquipmentDetail() {
    const auto cell = ui::Box(world().scenes().active()).add<SDSingleItem>("cell", SDSingleItem::Look::Equipment);
    // The level is written before InitArmor, and the detail button is tapped last, when the cell
    // already has its item. The cell itself stays hidden; it is merely the way to the detail view.
    cell.hidden()->itemLevel = 5;
    cell->InitArmor(110305, 2);
    cell->equipDetailBtnTapped();
}

// The closing newline lets a further command be appended, as refine-result does. Strings and
// entries here are initialised from top to bottom, so this one must stay above the entries that
// read it.
const std::string chooseThree = "tap refineTab\n tap equipMain\n tap EquipUpSelect/cell0\n tap autoAddBtn\n wait 1\n";

const Entry bag("forge/bag", inBag());
const Entry emptyBag("forge/bag-empty", inBag("tap armorTab"));
const Entry quickSell("forge/bag-quick-sell", inBag("tap materialTab\n tap quickSellModeBtn"));
const Entry weapon("forge/item-weapon", inBag("tap cell0"));
const Entry worn("forge/item-worn", in(openEquipmentDetail, "", 1));
const Entry potion("forge/item-potion", inBag("tap propTab\n tap cell7"));
const Entry stone("forge/item-summon-stone", inBag("tap materialTab\n tap cell10"));
const Entry summon("forge/summon", inBag("tap materialTab\n tap cell10\n tap summonBtn"));
const Entry summoned("forge/summon-knight", inBag("tap materialTab\n tap cell10\n tap summonBtn", 3));
const Entry recipe("forge/recipe", inForge());
// Plays the same tap as the result entry below; the settle value, 0.75 against 5, is what sets the
// two apart.
const Entry hammer("forge/hammer", inForge("tap produceBtn", 0.75));
const Entry result("forge/result", inForge("tap produceBtn", 5));
const Entry tenResults("forge/ten-results", inForge("tap produceTenBtn", 5));
const Entry chooser("forge/refine-chooser", inForge("tap refineTab\n tap equipMain"));
const Entry refine("forge/refine", inForge(chooseThree));
const Entry refined("forge/refine-result", inForge(chooseThree + "tap startForgeBtn", 4));
const Entry potions("forge/battle-potions", in(
                                                [] {
                                                    // The flag is raised before the panel is shown and
                                                    // initialised, so both calls run with it set.
                                                    gameManager().isGaming = true;
                                                    panel<HLPotionPanel>().show();
                                                    panel<HLPotionPanel>().initPotionPanel();
                                                },
                                                "tap cell2", 1));

}  // namespace
}  // namespace gallery
