/*
 * Builds gallery entries for the knight roster, details, selector and team, and for equipment seen
 * through a knight's page. Prepare functions fill the roster and bag, and open functions show a
 * panel, often followed by a script of taps. Entries without a prepare function show the same
 * views with nothing set up here. Knights are referred to by their codes, so the seats, the mine
 * and the wake count depend on the numbers given out in fillGuild.
 */
#include "gallery/entry.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_equip_item.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/lists/page_controller.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "knights/views/team/hero_select.h"

namespace gallery {
namespace {

using namespace game;
using SDConstants::ForgeType;

/// Ten knights with the hash codes 1 to 10, of whom three are seated, and a bag of equipment.
void fillGuild(Driver& /*game*/) {
    SDDataManager::setMaxKnightHireNum(12);
    for (int i = 0; i < 9; ++i) {
        // Mixes the rarities without chance: i from 0 to 8 gives 1, 4, 2, 5, 3, 1, 4, 2, 5. The
        // knight at i 3 thus has rarity 5 and code 4, and is the one given 2 as its last argument.
        const int rarity = i * 3 % 5 + 1;
        SDDataManager::setHeroOwned(knightIdOf(i, rarity, 700 + i), rarity, 900 * i, i + 1, "", 0, i == 3 ? 2 : 0);
    }
    SDDataManager::setHeroOwned(firstSpecialKnightId, 1, 300, 10, "", 0, 4);
    // The lookup is dereferenced directly, so the knight with code 4 must have been added by the
    // loop above.
    SDDataManager::GetHeroOwnedByHashcode(4)->wakeNum = 2;
    for (const int seat : {1, 2, 3}) settings().seatUnlocked[seat] = 1;
    SDDataManager::SetHeroTeam(0, 2);
    SDDataManager::SetHeroTeam(1, 4);
    SDDataManager::SetHeroTeam(2, 10);
    for (const EquipType kind : equipKinds) {
        const Table rows = SDDataManager::ReadFromCSV(tableNameOf(kind));
        for (int i = 0; i < 11; ++i) {
            // Spreads eleven picks over the table and wraps around its end. With 55 rows the step
            // is 6, giving 0, 6, 12 and so on to 54, and then 60 wraps to 5. The table must have
            // at least one row, since the remainder by zero is undefined.
            const Row& row = rows[(i * rows.size() / 11 + i) % rows.size()];
            addEquipment(kind,
                         {row.integer("id"), row.integer("level"), i % 3, i % 2 + 1, equipTypeOf(kind, row["type"])});
        }
    }
}

/// Sixty knights, as many as the roster ever holds.
void fillRoster(Driver& /*game*/) {
    // The hiring limit and the loop use the same constant, so the roster ends up exactly full.
    SDDataManager::setMaxKnightHireNum(SDConstants::hollowrimHeroesNumPerPage);
    for (int i = 0; i < SDConstants::hollowrimHeroesNumPerPage; ++i) {
        // The rarities repeat in the order 1, 3, 5, 2, 4.
        const int rarity = i * 7 % 5 + 1;
        SDDataManager::setHeroOwned(knightIdOf(i % 9, rarity, 800 + i), rarity, 400 * i, i + 1, "", 0, 0);
    }
}

/// The first knight works in a mine, and the bag has room for no armour that a dismissal would free.
void sendFirstToMine(Driver& game) {
    fillGuild(game);
    // Relies on fillGuild having added the knight with code 1, who is free because the seats went
    // to 2, 4 and 10.
    SDDataManager::addToDispatchTeam(0, 1);
    // The accessor returns a reference, so this writes the limit itself. It comes after the bag
    // was filled, and so does not hinder fillGuild from adding its equipment.
    bagCapacity(EquipType::Armor) = 1;
}

ui::Box addPage(std::string_view titleKey) {
    return ui::window(world().scenes().active().addChild("page"), titleKey);
}

void openRoster(Driver& /*game*/) {
    panel<HLKnightManagePanel>().show();
    panel<HLKnightManagePanel>().knightsInit(true);
}

// Returns a closure that owns its script, so it can be stored in a recipe. Opening the roster
// first means that scripts can begin with a cell.
auto inRoster(std::string script) {
    return [script = std::move(script)](Driver& game) {
        openRoster(game);
        game.play(script);
    };
}

void openRosterAtItsEnd(Driver& game) {
    openRoster(game);
    // A single long drag of 6000 takes the list towards its end, and the wait gives the scrolling
    // time to finish.
    game.play("drag HLKnightManagePanel/scroll 0 6000\n wait 1");
}

void openSelector(Driver& /*game*/) {
    panel<SDHeroesSelect>().open(SDConstants::KnightSelectType::Battle);
}

void openTeam(Driver& /*game*/) {
    const ui::Box page = addPage("RosterTitle");
    page.add<SDHeroSelect>("team")->HeroPanelInit();
    page.add<SDPageController>("share", SDPageController::Form::Team)->showHeroesToShare();
}

void openGoods(Driver& /*game*/) {
    // Eight goods in three columns leave two in the last row.
    const ui::Box shelf = addPage("Buy").on(Surface::Well).grid(3, 10);
    const std::pair<ForgeType, int> goods[] = {{ForgeType::Armor, 110305},   {ForgeType::Handheld, 200904},
                                               {ForgeType::Stone, 300102},   {ForgeType::Potion, 10002},
                                               {ForgeType::Material, 10003}, {ForgeType::Gem, 0},
                                               {ForgeType::WakeStone, 0},    {ForgeType::Armor, 100101}};
    for (const auto& [kind, id] : goods) {
        const auto card = shelf.add<SDSingleEquipItem>("good");
        // Set before initItem, so the card is already marked when it is filled. Just the last of
        // the goods, 100101, is sold.
        card->isSold = id == 100101;
        card->initItem(kind, id, false);
    }
}

const Entry roster("knights/roster", {.prepare = fillGuild, .open = openRoster});
const Entry newRoster("knights/roster-new", {.open = openRoster});
const Entry fullRoster("knights/roster-full", {.prepare = fillRoster, .open = openRosterAtItsEnd});
const Entry detail("knights/detail", {.prepare = fillGuild, .open = inRoster("tap cell1\n tap autoEquipBtn")});
const Entry bareDetail("knights/detail-bare", {.prepare = fillGuild, .open = inRoster("tap cell0")});
const Entry minerDetail("knights/detail-miner", {.prepare = sendFirstToMine, .open = inRoster("tap cell0")});
const Entry preciousDismissal("knights/dismiss-precious",
                              {.prepare = fillGuild, .open = inRoster("tap cell1\n tap fireFromTeamBtn")});
// Equipping comes before the dismissal, so the knight has gear to give back, while sendFirstToMine
// has cut the armour capacity to 1.
const Entry fullBagDismissal(
    "knights/dismiss-full-bag",
    {.prepare = sendFirstToMine,
     .open = inRoster("tap cell1\n tap autoEquipBtn\n tap fireFromTeamBtn\n tap confirmButton\n wait 1")});
const Entry selector("knights/selector", {.prepare = fillGuild, .open = openSelector});
const Entry emptySelector("knights/selector-empty", {.open = openSelector});
const Entry team("knights/team", {.prepare = fillGuild, .open = openTeam});
const Entry collection("knights/collection", {.prepare = fillGuild, .open = inRoster("tap illustrationBtn")});

const Entry emptySlot("inventory/empty-slot", {.prepare = fillGuild, .open = inRoster("tap cell0\n tap armorBtn")});
// Takes the same path as the worn-item entry below and then taps a second piece to hold against
// the worn one.
const Entry comparison(
    "inventory/comparison",
    {.prepare = fillGuild,
     .open = inRoster("tap cell8\n tap autoEquipBtn\n tap masterHandBtn\n tap SDEquipSelect/cell1")});
const Entry wornItem("inventory/worn-item",
                     {.prepare = fillGuild, .open = inRoster("tap cell8\n tap autoEquipBtn\n tap masterHandBtn")});
// The capacity drops to 1 after the knight is equipped and before the piece is taken off, so the
// removal meets a full bag. The first literal must end in a newline, because the two are joined
// without a separator.
const Entry bagFull("inventory/bag-full",
                    {.prepare = fillGuild,
                     .open = inRoster("tap cell8\n tap autoEquipBtn\n set playerData handheldUnlockedNum 1\n"
                                      "tap masterHandBtn\n tap equipedOrRemoveBtn")});
const Entry goodsCards("inventory/goods", {.open = openGoods});

}  // namespace
}  // namespace gallery
