/*
 * Offers a one-time gift of a knight, gold and materials to a player who has bought a gem pack.
 * One button serves both stages: before a purchase it leads to the store, and afterwards it claims
 * the gift. ChargeGiftGotState in the settings records the claim, and initChargeGiftState() hides
 * the claim button and the home button by it. The goods are handed over at once, and a routine
 * then announces them one by one.
 */
#include "store/views/offers/charge_gift.h"

#include <algorithm>

#include "data/rules/store/save_files.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "quests/views/rewards/knight_reveal.h"
#include "store/rules/offer_tables.h"

namespace game {
namespace {

constexpr int priest = static_cast<int>(SDConstants::CareerType::Priest);
constexpr int giftStars = 5;
constexpr int leastExp = 1750;
constexpr int mostExp = 2474;
constexpr int giftCoins = 58888;
constexpr int materialCount = 100;
// The same ids serve the icons, the grant and the messages, so the three can't drift apart.
constexpr auto materialIds = forgeMaterialIds(1);

/// The messages wait for the knight's card.
constexpr float revealSeconds = 1.4F;
constexpr float messageInterval = 0.2F;

}  // namespace

void HLChargeGift::build(Node& root) {
    const auto page = ui::window(root, "ChargeGiftTitle", {.onClose = [this] { closeBtnTapped(); }});
    addShowpiece(page, "Store/firstCharge", 240);
    page.label("ChargeGiftNote");

    const auto knight = page.row().on(Surface::Card);
    knight.itemFrame("knight")->show(cat("Icons/Career/", priest), giftStars);
    const auto words = knight.column(4).grow().align(Align::Start);
    words.label("ChargeGiftKnight", Style::Heading);
    words.stars("stars")->show(giftStars);

    const auto items = page.row(8).centred();
    items.itemFrame("gold", 108)->show("Store/goldPack/0", 3, cat(giftCoins));
    for (const int id : materialIds) items.itemFrame("material", 108)->show(materialSprite(id), 1, cat(materialCount));
    GetBtn = page.button("GetBtn", "", Tone::Gold, [this] { chargeGotBtnTapped(); }).hug().minWidth(320);
}

void HLChargeGift::initChargeGiftState() {
    const bool unclaimed = !settings().ChargeGiftGotState;
    GetBtn->setActive(unclaimed);
    // The home button is optional here: without one set, only the panel's own button is updated.
    if (ChargeGiftBtn) ChargeGiftBtn->setActive(unclaimed);
    GetBtn->setText(T(checkChargeGemState() ? "GotRewards" : "C5_Activity16"));
}

void HLChargeGift::chargeGiftBtnTapped() {
    show();
    initChargeGiftState();
}

bool HLChargeGift::checkChargeGemState() {
    // One entry of 1 among the packs' first-purchase states is enough.
    return std::ranges::count(player().firstTimeChargeStates, 1) > 0;
}

void HLChargeGift::chargeGotBtnTapped() {
    if (!checkChargeGemState()) return gameManager().goToStore(topBar(), true, false);
    // A further tap after the claim ends here and gives nothing twice.
    if (settings().ChargeGiftGotState) return;

    // Everything is given now, so that closing the panel during the show loses nothing.
    settings().ChargeGiftGotState = true;
    revealKnight({.id = hiring::drawKnightId(priest, giftStars),
                  .rarity = giftStars,
                  .exp = world().random().range(leastExp, mostExp + 1)});
    SDDataManager::AddCoin(giftCoins);
    for (const int id : materialIds) SDDataManager::addMaterial(id, materialCount);
    // Saving after the last grant stores the claim together with everything it gave.
    QVRDataManager::Save();
    initChargeGiftState();
    startRoutine(IEAnnounceGift());
}

// This only shows messages, so cutting it short costs the player nothing. The gold is announced
// after 1.4 seconds, the first material at 1.6 and the next at 1.8.
Routine HLChargeGift::IEAnnounceGift() {
    co_await seconds(revealSeconds);
    showMessage(cat(T("GetCoins"), " ", giftCoins));
    for (const int id : materialIds) {
        co_await seconds(messageInterval);
        showMessage(cat(SDDataManager::getMaterialNameById(id), "+", materialCount));
    }
}

}  // namespace game
