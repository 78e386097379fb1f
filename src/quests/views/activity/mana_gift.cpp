/*
 * Sells two potion packs and a stone for gems while a countdown runs. `initManaGiftPanel` works
 * out the time left from the clock and sets the label and the home's button, and `update` counts
 * down between those readings. The purchases are static and share no state with the countdown.
 */
#include "quests/views/activity/mana_gift.h"

#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/rules/currencies.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "store/views/offer_card.h"
#include "store/views/rewards.h"

namespace game {
namespace {

// A purchase gives one potion drawn from the four, not all of them.
struct PotionPack {
    int price;
    std::array<int, 4> potionIds;
};
constexpr PotionPack smallPack{98, {10078, 10081, 10084, 10087}};
constexpr PotionPack largePack{498, {10080, 10083, 10086, 10089}};
constexpr int stonePrice = 298;
constexpr int stoneId = 10072;

/// For players who began before the offer counted from their first day.
constexpr std::string_view fixedEnd = "20190530235959";

void buy(const PotionPack& pack) {
    // A full bag stops the purchase before gems are looked at, so that nobody is sent to the store
    // for a potion that would not fit.
    if (SDDataManager::checkPotionUpToMaxNum(false)) return showMessage(T("Inventory_Full_Buy"));
    if (!requireGemsOrOfferStore(pack.price)) return;
    const int id = pack.potionIds.at(world().random().range(0, static_cast<int>(pack.potionIds.size())));
    SDDataManager::addPotion(id, false, 1);
    showMessage(cat(SDDataManager::getPotionNameById(id), "+", 1));
    SDDataManager::ChangeGem(-pack.price);
}

// Returns the card so that the caller can still change it, as the stone's does with its title.
OfferCard& addPack(ui::Box list, std::string name, const Offer& offer, int price, Action onBuy) {
    OfferCard& card = addOffer(list, std::move(name), offer);
    card.button->setText(T("Buy"));
    card.button->setPrice("Icons/gem", cat(price));
    card.button->addListener(std::move(onBuy));
    return card;
}

}  // namespace

void HLManaGift::build(Node& root) {
    const auto page = ui::window(root, "ManaGiftTitle", {.onClose = [this] { closeBtnTapped(); }});
    addShowpiece(page, "Quests/manaGift", 190);
    cdTimeText = page.stat("timeLeft", "ManaGiftTimeLeft", "Icons/hourglass");
    const ui::Box list = page.column(10).on(Surface::Well);
    addPack(list, "pack1", {potionSprite(smallPack.potionIds.front()), "ManaGiftSmall", "ManaGiftSmallHint"},
            smallPack.price, buyBtn1Tapped);
    addPack(list, "pack2", {potionSprite(largePack.potionIds.back()), "ManaGiftLarge", "ManaGiftLargeHint"},
            largePack.price, buyBtn2Tapped);
    addPack(list, "pack3", {materialSprite(stoneId), "", "ManaGiftStoneHint"}, stonePrice, buyBtn3Tapped)
        .title->setText(SDDataManager::getMaterialNameById(stoneId));
}

void HLManaGift::initManaGiftPanel() {
    // The view may point into the player's data, so it must not be kept beyond this call.
    const std::string_view end = settings().show7Days0524 ? std::string_view(player().manaGiftEndTime) : fixedEnd;
    // With 90 seconds left the offer is active and the count starts at 90. At -5 the label says
    // that time is up, the button is hidden and `update` stays idle.
    remainT = (DateTime::parseMoment(end) - DateTime::now()).totalSeconds();
    activityState = remainT > 0;
    cdTimeText->setText(activityState ? timeLeftText(remainT) : T("TimeUp"));
    if (manBtn) manBtn->setActive(activityState);
}

void HLManaGift::update() {
    // The starting value of -1 also lands here, so nothing counts before the first
    // `initManaGiftPanel`.
    if (remainT < 0) return;
    remainT -= world().time().delta;
    // The clock decides the end, not the sum of frame times: if some time is still left, the count
    // goes on from there.
    if (remainT <= 0) return initManaGiftPanel();
    cdTimeText->setText(timeLeftText(remainT));
}

void HLManaGift::manaBtnTapped() {
    show();
    // The count runs on frame time, so each opening takes it afresh from the clock.
    initManaGiftPanel();
}

void HLManaGift::buyBtn1Tapped() {
    buy(smallPack);
}

void HLManaGift::buyBtn2Tapped() {
    buy(largePack);
}

void HLManaGift::buyBtn3Tapped() {
    if (!requireGemsOrOfferStore(stonePrice)) return;
    rewardMaterial(stoneId, 1);
    SDDataManager::ChangeGem(-stonePrice);
}

}  // namespace game
