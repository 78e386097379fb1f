/*
 * Collects the outcomes of ad videos and turns them into rewards. The host's answers and the
 * mediation kit's callbacks only change two flags in the world's state, or release a paused
 * battle. The update then takes the reward flag, reads the pending reward from the game manager
 * and passes it to the matching grant, which changes the save or calls the panel concerned.
 * Tickets, gems and the partner's timed gift raise the same flag, so they take this path too.
 */
#include "store/views/ads/ads_manager.h"

#include "battle/views/results/game_revive.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "forge/rules/forge_level.h"
#include "forge/views/forging/forge_results.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/medal_hire.h"
#include "home/views/scene/home_scene.h"
#include "inventory/rules/bag_capacity.h"
#include "online/rules/host.h"
#include "quests/views/activity/lucky_panel.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "store/rules/ads_tickets.h"
#include "store/rules/products.h"
#include "store/views/merchant/store_item_detail.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/offers/double_coin_panel.h"
#include "store/views/purchase/purchase_panel.h"
#include "store/views/rewards.h"

namespace game {
namespace {

using Reward = SDConstants::AdsRewardType;

// The names of these two rewards understate them.
constexpr int gemsOfGem5 = 10;
constexpr int gemsOfGem10 = 20;
constexpr int goldOfCoin500 = 500;
constexpr RarityOdds randomEquipOdds{0, 0, 0.3F, 0.1F, 0.1F};

// Both start false: nothing is owed, and no video counts as ready until the host says so.
struct AdsState {
    bool rewardDue = false;
    bool videoReady = false;
};

// On this channel two rewards change their meaning in `grant`: `COIN500` becomes double coins, and
// `Gem10` adds to a milestone row's count.
bool isAdsOnly() {
    return isChannel(SDConstants::ChannelType::ADSONLY);
}

/// Calls an operation of the scene's `Receiver`, if it has one.
template <class Receiver, class Operation>
void tell(Operation operation) {
    if (auto* receiver = findPanel<Receiver>()) (receiver->*operation)();
}

}  // namespace

bool& HLAdsInit::isRewardShouldGiven() {
    return world().state<AdsState>().rewardDue;
}

bool& HLAdsInit::isVideoReady() {
    return world().state<AdsState>().videoReady;
}

bool HLAdsInit::showsAdsThroughHost() {
    return gameManager().isOfficialFennroVersion || gameManager().useByteDance;
}

void HLAdsInit::awake() {
    // The host passes a text with each answer, but these handlers take none, so each is wrapped in
    // a function that drops it.
    const auto ignoringText = [](void (*answer)()) { return [answer](const std::string&) { answer(); }; };
    listener_ = device().answers.listen(platform::HostReceiver::ads,
                                        {{"ALI_SetVideoAdsReady", ignoringText(ALI_SetVideoAdsReady)},
                                         {"ALI_SetVideoAdsNotReady", ignoringText(ALI_SetVideoAdsNotReady)},
                                         {"ALI_AdsComplete", ignoringText(ALI_AdsComplete)},
                                         {"ALI_AdsFail", ignoringText(ALI_AdsFail)}});
}

void HLAdsInit::initADsSDK() {
    // The flag turns true at the first call and stays so, which makes true mean that the set-up
    // has been done. Each manager's start comes through here, and without this test the kit would
    // be initialised again. Editions that show videos through the host leave the kit alone.
    if (std::exchange(gameManager().isFirstTimeInitAds, true) || showsAdsThroughHost()) return;
    platform::AdMediation& kit = *device().adMediation;
    kit.initialize(device().settings.keys.adAppId);
    kit.preload();
    kit.setDebugMode(false);
    kit.callbacks = {.adComplete = OnAdComplete, .rewardSuccess = OnAdRewardSuccess, .rewardFailed = OnAdRewardFailed};
}

void HLAdsInit::ALI_CheckVideoAdsReady() {
    if (InitIPA()) callHost("CheckVideoAdsReady", {""});
}

void HLAdsInit::ALI_ShowVideoAds(const std::string& blockID) {
    // If the host cannot be called, no answer will follow, so a battle paused for this video is
    // released at once.
    InitIPA() ? callHost("ShowVideoAds", {blockID}) : abandonVideo();
}

void HLAdsInit::ALI_ShowInsertAds() {
    if (InitIPA()) callHost("ShowInsertAds", {""});
}

void HLAdsInit::ALI_AdsFail() {
    logDebug("Dovrel ALI_AdsFail");
    abandonVideo();
}

void HLAdsInit::OnAdComplete(const std::string& /*unit*/) {
    isRewardShouldGiven() = true;
}

// Grants nothing, since the kit's reward hangs on `OnAdComplete` alone.
void HLAdsInit::OnAdRewardSuccess(const std::string& /*unit*/) {
    logDebug("Dovrel OnAdRewardSuccess");
}

void HLAdsInit::OnAdRewardFailed(const std::string& /*unit*/) {
    logDebug("Dovrel OnAdRewardFailed");
    abandonVideo();
}

void HLAdsInit::abandonVideo() {
    // Only the free-coin offer pauses the battle for its video. For other rewards a pause has
    // another cause and must stay.
    if (gameManager().type == Reward::FreeCoin) gameManager().isGamePaused = false;
}

void HLAdsInit::update() {
    // Lowering the flag before the grant keeps one video from paying again in the next frame.
    // Several raises between two updates count as one.
    if (!std::exchange(isRewardShouldGiven(), false)) return;
    const Reward type = gameManager().type;
    device().analytics->event("adsComplete", adsRewardName(type));
    grant(type);
    // Counts each reward taken from the flag, including those paid for with a ticket or gems.
    ++settings().WatchAdsSuccessNum;
}

// The last three rewards are listed but grant nothing here.
void HLAdsInit::grant(Reward type) {
    switch (type) {
        case Reward::REVIVE: return revive();
        case Reward::DOUBLECOIN: return doubleCoin();
        case Reward::COIN500: return isAdsOnly() ? buyDoubleCoinSuccess() : getCoin(goldOfCoin500);
        case Reward::Gem5: return getHomeGems();
        case Reward::Gem10: return isAdsOnly() ? addWatchAdsTimes(gameManager().watchAdsType) : getStoreGems();
        case Reward::KnightsRefresh: return refreshKnights();
        case Reward::GoodsRefresh: return refreshGoods();
        case Reward::RandomEquip: return getRandomEquip();
        case Reward::FreeCoin: return getFreeCoin();
        case Reward::UpgadeEquip: return tell<HLForgeSuccess>(&HLForgeSuccess::upgradeBtnTapped);
        case Reward::DiaKnights: return tell<HLHireTenDiaKnights>(&HLHireTenDiaKnights::inputEnergy);
        case Reward::LuckyWheel: return tell<HLLuckyPanel>(&HLLuckyPanel::getReward);
        case Reward::Gem20: return tell<HLSignUpPanel>(&HLSignUpPanel::watchDailyGemAdsSuccess);
        case Reward::Gem20Store: return tell<HLPurchasePanel>(&HLPurchasePanel::getDailyRewardSuccess);
        case Reward::Gem100:
        case Reward::Gem500:
        case Reward::Gem1000: return;
    }
}

void HLAdsInit::revive() {
    const SDGameController* battle = SDGameController::Instance();
    // Without a battle nothing is counted and `canRevive` keeps its value.
    if (!battle) return;
    logDebug("Callback:revive");
    ++settings().reviveTimes;
    gameManager().canRevive = false;
    uiEffects().hideAnimFadeOut(battle->gameReviveLayer->node());
    battle->_battleManager->reviveAllKnights();
}

void HLAdsInit::doubleCoin() {
    logDebug("Callback:doubleCoin");
    SDGameController* battle = SDGameController::Instance();
    // The count rises only if the battle reports that the doubling took place.
    if (battle && battle->doubleCoin()) ++settings().doubleCoinTimes;
}

// Here a watched video stands in for the purchase, so it is reported as a success of the product
// and ends in the panel's own success step.
void HLAdsInit::buyDoubleCoinSuccess() {
    product("doublecoin").reportSuccess();
    HLDoubleCoinPanel::buyDoubleCoinSuccess();
}

void HLAdsInit::getCoin(const Number& num) {
    rewardCoins(num, [] { gameManager().isGamePaused = false; });
}

void HLAdsInit::getGem(int num) {
    rewardGems(num);
}

void HLAdsInit::getHomeGems() {
    // `HLAdsController::watchAdsFor5Gem` measures the partner channel's two hours from this stamp,
    // so each grant has to renew it.
    settings().watchVideoFor5Gem = nowText();
    getGem(gemsOfGem5);
    tell<SDHomeScene>(&SDHomeScene::checkWatchVideoBtn);
}

void HLAdsInit::getStoreGems() {
    tell<HLPurchasePanel>(&HLPurchasePanel::refreshFreeAdsBtnState);
    getGem(gemsOfGem10);
}

// Raises only the row's count and gives no gems. The index comes from the game manager's
// `watchAdsType` and must be valid for `AndroidAdsSum`.
void HLAdsInit::addWatchAdsTimes(int index) {
    ++settings().AndroidAdsSum[index];
    tell<HLPurchasePanel>(&HLPurchasePanel::refreshAdsBtnState);
}

void HLAdsInit::refreshKnights() {
    tell<HLHirePanel>(&HLHirePanel::refreshKnights);
}

void HLAdsInit::refreshGoods() {
    tell<HLStorePanel>(&HLStorePanel::refreshGoodsSuccess);
}

void HLAdsInit::getFreeCoin() {
    getCoin(freeCoinReward());
    // Ends the pause of the free-coin offer directly, besides the callback that `getCoin` hands
    // over.
    gameManager().isGamePaused = false;
}

void HLAdsInit::getRandomEquip() {
    std::vector<EquipType> kinds;
    // Keeps the kinds for which the bag still has room, so that the draw cannot pick one that
    // would not fit.
    std::ranges::remove_copy_if(equipKinds, std::back_inserter(kinds),
                                [](EquipType kind) { return bagLacksRoom(kind); });
    if (kinds.empty()) return showMessage(T("Inventory_Full_Buy"));

    const EquipType kind = kinds[world().random().range(0, static_cast<int>(kinds.size()))];
    const int forgeLevel = SDDataManager::getForgeLevel();
    // The forge level sets the bounds: at forge level 3 they are 3 and 5.
    const Row row = drawEquipment(kind, drawRarity(randomEquipOdds), {.lowest = forgeLevel, .highest = forgeLevel + 2});
    if (!row) return;
    // Set only once a piece has been drawn; a full bag or an empty draw returns earlier and leaves
    // the day unmarked.
    settings().randomGoodsRefreshTime = todayText();
    bonusLv = row.integer("level");
    bonusRarity = row.integer("rarity");
    giveEquipment(kind, row);
    panel<HLStoreItemDetail>().showGift(kind, row);
    if (auto* merchant = findPanel<HLStorePanel>()) merchant->getRandomEquipBtn->setActive(false);
}

}  // namespace game
