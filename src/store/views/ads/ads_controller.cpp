/*
 * Carries the wish for a reward from a button to a video or a substitute. A request records the
 * reward, checks for a video, and then either plays one or offers a ticket or gems instead. The
 * pending reward travels in the game manager's `type`, which must be set before the readiness
 * check and before the reward flag of `HLAdsInit` is raised, because the grant looks only there.
 * On the partner channel no video counts as ready, so requests there end at the substitutes.
 */
#include "store/views/ads/ads_controller.h"

#include "battle/views/turns/battle_manager.h"
#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "frame/views/panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "online/rules/host.h"
#include "online/rules/time_manager.h"
#include "store/rules/ads_tickets.h"
#include "store/views/ads/ads_manager.h"

namespace game {
namespace {

using Reward = HLAdsController::Reward;
using Answer = PopoutWindowAlertActionType;

constexpr int partnerGemHours = 2;
/// The share of the floating coins, in percent, that offer a video.
constexpr int freeCoinOfferChance = 30;

bool onPartnerChannel() {
    return isChannel(SDConstants::ChannelType::VESKAR);
}

// Decides in `adsNotReady` whether gems may stand in for the video: a reward that is itself gems
// is not sold for gems.
bool paysGems(Reward reward) {
    return reward == Reward::Gem5 || reward == Reward::Gem10 || reward == Reward::Gem20 || reward == Reward::Gem20Store;
}

void reportClick(Reward reward, const char* outcome) {
    device().analytics->event("adsClick", adsRewardName(reward));
    device().analytics->event(outcome, adsRewardName(reward));
}

Alert choice(std::function<void(Answer)> answered) {
    return {.type = PopoutWindowAlertType::ConfrimOrCancel,
            .action = [answered = std::move(answered)](SLPopoutController&, Answer answer) { answered(answer); }};
}

}  // namespace

bool HLAdsController::request(Reward reward) {
    type = reward;
    if (!checkAdsAvailable()) return false;
    showRewardAds(reward);
    return true;
}

// The partner branch raises the reward flag directly, with no video or ticket. The wait runs from
// the stamp that `HLAdsInit::getHomeGems` renews: after a grant at 10:00, a tap at 11:59 does
// nothing and one at 12:00 pays.
void HLAdsController::watchAdsFor5Gem() {
    if (!onPartnerChannel()) {
        request(Reward::Gem5);
    } else if (requireConfirmedClock() &&
               (DateTime::now() - DateTime::parseMoment(settings().watchVideoFor5Gem)).totalHours() >=
                   partnerGemHours) {
        gameManager().type = Reward::Gem5;
        HLAdsInit::isRewardShouldGiven() = true;
    }
}

void HLAdsController::watchAdsForGems(int index) {
    // Stored ahead of the request, because on the ads-only channel the grant reads it to know
    // which row's count to raise.
    gameManager().watchAdsType = index;
    request(Reward::Gem10);
}

void HLAdsController::watchAdsForDiaKnights() {
    if (requireConfirmedClock()) request(Reward::DiaKnights);
}

void HLAdsController::freeCoinBtnTapped() {
    auto* battleManager = findPanel<SDBattleManager>();
    if (!battleManager) return;
    // A draw of 0 to 29 goes on to the offer; from 30 up the coin just plays its own animation.
    if (world().random().range(0, 100) >= freeCoinOfferChance) return battleManager->showFreeCoinAnim();

    rewardNum = freeCoinReward();
    battleManager->hideFreeCoin();
    gameManager().isGamePaused = true;
    Alert offer = choice([this](Answer answer) {
        // With a video the battle waits for the grant, or for the video's failure.
        if (answer != Answer::OnConfirm || !request(Reward::FreeCoin)) gameManager().isGamePaused = false;
    });
    offer.title = T(onPartnerChannel() ? "获得大量金币" : "WatchForFreeCoin");
    offer.message = rewardNum.ToString();
    SLPopoutController::CreateFreeCoinPopoutAlert(offer);
}

bool HLAdsController::checkAdsAvailable() {
    // The readiness check picks its ad unit by this value, and a ticket or gems spent later pay
    // out whatever it names.
    gameManager().type = type;
    if (isRewardAdsReady()) return true;
    adsNotReady();
    return false;
}

bool HLAdsController::isRewardAdsReady() {
    // Tested before the debug switch, so that switch does not make videos ready on the partner
    // channel.
    if (onPartnerChannel()) return false;
    if (gameManager().DEBUG_SKIP_ADS_AND_PAY) return true;
    checkPermission();
    if (!HLAdsInit::showsAdsThroughHost()) {
        return device().adMediation->couldShow(SDDataManager::GetFennroAdsUnitByType(gameManager().type));
    }
    // This only puts the question to the host. The flag read next changes when the host's answer
    // calls one of the `ALI_SetVideoAds` handlers.
    HLAdsInit::ALI_CheckVideoAdsReady();
    return HLAdsInit::ALI_GetVideoAdsReady();
}

void HLAdsController::checkPermission() {
    checkHostPermission();
}

void HLAdsController::showRewardAds(Reward reward) {
    gameManager().type = reward;
    const auto watch = [this, reward] {
        reportClick(reward, "adsSuccess");
        showAds(reward);
    };
    if (SDDataManager::getAdsTicketsNum() == 0) return watch();
    // Only a confirmation spends the ticket; another answer plays the video. `watch` is captured
    // by copy because the answer can come after this function has returned.
    SLPopoutController::PurchasePopoutAds1(
        choice([this, watch](Answer answer) { answer == Answer::OnConfirm ? getRewardByTicket() : watch(); }));
}

void HLAdsController::showAds(Reward reward) {
    if (gameManager().isOfficialFennroVersion) {
        HLAdsInit::ALI_ShowVideoAds(SDDataManager::GetFennroAdsUnitByType(reward));
    } else if (gameManager().useByteDance) {
        HLAdsInit::ALI_ShowVideoAds("");
    } else {
        // The unit follows the pending `type` and not the parameter, so both must agree, as
        // `showRewardAds` ensures.
        device().adMediation->show(SDDataManager::GetFennroAdsUnitByType(gameManager().type));
    }
}

// A ticket comes first if the player holds one. Otherwise the second window is offered, unless the
// reward is gems, in which case the failure is reported and a hint shown.
void HLAdsController::adsNotReady() {
    const Alert substitutes = choice([this](Answer answer) {
        if (answer == Answer::OnConfirm) getRewardByTicket();
        if (answer == Answer::OnConfirm2) getRewardByGem();
    });
    if (SDDataManager::getAdsTicketsNum() > 0) {
        // The window's second button plays the video where there is one; here it only declines.
        SLPopoutController& window = SLPopoutController::PurchasePopoutAds1(substitutes);
        if (auto* decline = dynamic_cast<ui::PushButton*>(window.cancelButton.get())) decline->setText(T("Cancel"));
    } else if (!paysGems(type)) {
        SLPopoutController::PurchasePopoutAds2(substitutes);
    } else {
        reportClick(type, "adsFail");
        gameManager().createHintPopout(T("ADS_NOT_READY"));
    }
}

void HLAdsController::getRewardByTicket() {
    // The count is tested again because the second window opens for players without tickets and
    // its confirmation also leads here.
    if (SDDataManager::getAdsTicketsNum() == 0)
        return gameManager().createHintPopout(T(ticketTextKey("TicketNotEnough")));
    SDDataManager::changeAdsTicketsNum(-1);
    HLAdsInit::isRewardShouldGiven() = true;
}

void HLAdsController::getRewardByGem() {
    if (SDDataManager::GetGem() < gemsPerSkip) return gameManager().createHintPopout(T("DiamondNotEnough"));
    SDDataManager::ChangeGem(-gemsPerSkip);
    HLAdsInit::isRewardShouldGiven() = true;
}

void HLAdsController::getTennAdsTickets() {
    SDDataManager::changeAdsTicketsNum(10);
    showMessage(T(ticketTextKey("AdsTicketsAdd10")));
}

void HLAdsController::watchAdsFailed() {
    gameManager().createHintPopout(T("WatchAdsFailed"));
}

void HLAdsController::DEBUG_ADS() {
    logDebug(cat("Dovrel pending ad reward:", adsRewardName(gameManager().type)));
}

}  // namespace game
