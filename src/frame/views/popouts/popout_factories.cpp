/*
 * Turns each kind of alert into an open window. A factory picks a path, `instantiateWindow` builds
 * the layout, `Setup` fills it in and shows it, and the factory then writes what the alert does
 * not carry, such as counts and pictures. Those extra fields are set only by some layouts, so a
 * path, whether fixed here or taken from the alert's style, must lead to a layout that makes the
 * fields its factory writes.
 */
#include "engine/engine.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/popouts/popout_windows.h"
#include "store/rules/ads_tickets.h"

namespace game {
namespace {

SLPopoutController& openSilently(std::string_view path, const Alert& alert) {
    SLPopoutController& window = instantiateWindow(path);
    // Must follow the building, which points the window's fields at their nodes: `Setup` writes
    // the message without checking that its text exists.
    window.Setup(alert);
    return window;
}

SLPopoutController& open(std::string_view path, const Alert& alert) {
    SLPopoutController& window = openSilently(path, alert);
    sound().PlayButtonSound(Sound::PopWindow);
    return window;
}

std::string_view styleOr(std::string_view usualPath, const Alert& alert) {
    // Only a style that begins with the window folder counts as a path; a word such as "con"
    // leaves the usual window. The result may point into `alert.style`, so it must not outlive the
    // alert.
    return alert.style.starts_with(windowFolder) ? alert.style : usualPath;
}

SLPopoutController& openStyled(std::string_view usualPath, const Alert& alert) {
    return open(styleOr(usualPath, alert), alert);
}

SLPopoutController& openGiftResult(const std::string& picture, const std::string& name, const Alert& alert) {
    // The flag wins over the alert's style. Both usual layouts make the item's picture and name,
    // the first in a hidden cell, so the two writes below work either way.
    SLPopoutController& window = gameManager().DEBUG_HIDE_EQUIP
                                     ? open("Windows/PopoutNoviceGiftPurchaseSuccessHideEquip", alert)
                                     : openStyled("Windows/PopoutNoviceGiftPurchaseSuccessConfirmCon", alert);
    window.star5EquipImage->setSprite(world().assets().findSprite(picture));
    window.star5EquipName->setText(name);
    return window;
}

SLPopoutController& openTicketOffer(std::string_view path, std::string_view messageKey, Alert alert) {
    // `alert` is taken by value so that the message can be replaced here, before `open` copies it
    // into the window. Whatever message the caller gave is dropped.
    alert.message = T(ticketTextKey(messageKey));
    SLPopoutController& window = open(path, alert);
    window.woodNumText->setText(cat(T(ticketTextKey("CURR_TICKET_NUM")), SDDataManager::getAdsTicketsNum()));
    return window;
}

SLPopoutController& openMessage(std::string_view path, const std::string& message, int sortingOrder) {
    SLPopoutController& window = instantiateWindow(path);
    // The delay type is what makes the message leave by itself, as it has no button to close it.
    // No sound is played here, so damage numbers stay silent and `CreatePopoutMessage` adds its
    // own.
    window.SetupMsgFlow(
        {.message = message, .sortingOrder = sortingOrder, .type = PopoutWindowAlertType::MessageDismissWithDelay});
    return window;
}

}  // namespace

SLPopoutController& SLPopoutController::CreatePopoutAlert(const Alert& alert) {
    // Here the style is a word and not a path: anything but "con" opens the plain window.
    return open(alert.style == "con" ? "Windows/PopoutConfirmCon" : "Windows/PopoutConfirm", alert);
}

SLPopoutController& SLPopoutController::CreatePopoutAlertByFile(const Alert& alert) {
    // The style is used as it stands, with no usual path to fall back on. One that names no window
    // makes `instantiateWindow` throw.
    return open(alert.style, alert);
}

SLPopoutController& SLPopoutController::CreatePopoutMessage(const std::string& message, int sortingOrder) {
    SLPopoutController& window = openMessage("Windows/PopoutMessage", message, sortingOrder);
    sound().PlayButtonSound(Sound::Msg);
    return window;
}

SLPopoutController& SLPopoutController::CreateDamagePopoutMessage(std::string_view fontName, Vec2 position,
                                                                  const std::string& message, int sortingOrder) {
    const bool numbered = fontName == "font1" || fontName == "font2" || fontName == "font3";
    // The last character picks the look: "font2" gives "2", and so "Windows/PopoutDamageMessage2".
    // Other names add nothing and open the plain look.
    const std::string_view look = numbered ? fontName.substr(fontName.size() - 1) : "";
    SLPopoutController& window = openMessage(cat("Windows/PopoutDamageMessage", look), "-" + message, sortingOrder);
    // Moves the outer node, while the message slot and the exit glide move the text inside it. The
    // slot's height is therefore added to `position`.
    window.node().setWorldPosition(position);
    return window;
}

SLPopoutController& SLPopoutController::CreateBossPopoutAlert(const Alert& alert) {
    return open("Windows/PopoutConfirmBoss", alert);
}

SLPopoutController& SLPopoutController::CreateDownloadCNVersionPopoutAlert(const Alert& alert) {
    return open("Windows/PopoutDownloadCNVersion", alert);
}

SLPopoutController& SLPopoutController::CreateAnnoucePopout(std::string_view announceName, const Alert& alert) {
    // The name comes without its folder, so "PopoutConfirmConLong3" is completed here.
    return open(cat(windowFolder, announceName), alert);
}

SLPopoutController& SLPopoutController::CreateTrainLvUpPopoutAlert(const std::string& originNum, const Alert& alert) {
    SLPopoutController& window = openStyled("Windows/PopoutTrainConfirmCon", alert);
    // The training layout uses this field for its column of values before the training; the
    // message is the column after it.
    window.woodNumText->setText(originNum);
    return window;
}

SLPopoutController& SLPopoutController::CreateCoinRewardsPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutCoinRewardConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateGemRewardsPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutGemRewardConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateMaterialRewardsPopoutAlert(const std::string& woodNum,
                                                                         const std::string& stoneNum,
                                                                         const std::string& copperNum,
                                                                         const Alert& alert) {
    // Goes round `open` to leave out the pop sound, but still lets the alert's style replace the
    // window.
    SLPopoutController& window = openSilently(styleOr("Windows/PopoutMaterialRewardConfirmCon", alert), alert);
    window.woodNumText->setText(woodNum);
    window.stoneNumText->setText(stoneNum);
    window.copperNumText->setText(copperNum);
    return window;
}

SLPopoutController& SLPopoutController::CreateFirstFailPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutConfirmFail", alert);
}

SLPopoutController& SLPopoutController::CreateFirstAdsExplainPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutConfirmAdsExplain", alert);
}

SLPopoutController& SLPopoutController::CreateForgeUnlockPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutForgeUnlockConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateFreeCoinPopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutFreeCoinConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateVipStorePurchasePopoutAlert(const Alert& alert) {
    return open("Windows/PopoutAndroidVipStorePurchaseConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateNoviceGiftPurchasePopoutAlert(const Alert& alert) {
    // With the flag set, the alert's style is not looked at.
    if (gameManager().DEBUG_HIDE_EQUIP) return open("Windows/PopoutNoviceGiftPurchaseHideEquip", alert);
    return openStyled("Windows/PopoutNoviceGiftPurchaseConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateDailyNoviceGiftPurchasePopoutAlert(const Alert& alert) {
    return openStyled("Windows/PopoutDailyNoviceGiftPurchaseConfirmCon", alert);
}

SLPopoutController& SLPopoutController::CreateNoviceGiftBuySuccessPopoutAlert(std::string_view fileName,
                                                                              const std::string& equipName,
                                                                              const Alert& alert) {
    return openGiftResult(cat("Sprites/EquipImage/", fileName), equipName, alert);
}

SLPopoutController& SLPopoutController::CreateDailyNoviceGiftBuySuccessPopoutAlert(int equipNum, int gemNum,
                                                                                   std::string_view fileName,
                                                                                   const std::string& equipName,
                                                                                   const Alert& alert) {
    SLPopoutController& window = openGiftResult(cat("Sprites/PotionImage/", fileName), equipName, alert);
    // These replace the counts that the gift layout starts with. The gems go to the stone field
    // and the items to the copper field, so a `gemNum` of 30 shows as "X30" in the gem cell.
    window.stoneNumText->setText(cat("X", gemNum));
    window.copperNumText->setText(cat("X", equipNum));
    return window;
}

SLPopoutController& SLPopoutController::CreateQKGif1PopoutAlert(const Alert& alert) {
    Alert untitled = alert;
    // With no title in the alert, `fillIn` keeps the one that the layout brings. The copy is
    // needed because the caller's alert is const.
    untitled.title.clear();
    return open("Windows/PopoutQKGif1Popout", untitled);
}

SLPopoutController& SLPopoutController::CreateDailySubRewardPopoutAlert(const DailyReward& reward, const Alert& alert) {
    const auto material = [](const std::string& fileName) {
        return world().assets().findSprite("Sprites/Material_assets/" + fileName);
    };
    SLPopoutController& window = openStyled("Windows/PopoutDailyReward", alert);
    window.star5EquipImage->setSprite(material(reward.fileName));
    window.star5EquipName->setText(reward.equipName);
    window.rewardMaterialImage->setSprite(material(reward.fileName2));
    window.rewardMaterialName->setText(reward.equipName2);
    // The field names do not match the goods here: `dailyReward` ties wood to the gems, stone to
    // the first material and copper to the second.
    window.woodNumText->setText(reward.num1);
    window.stoneNumText->setText(reward.num2);
    window.copperNumText->setText(reward.num3);
    return window;
}

SLPopoutController& SLPopoutController::PurchasePopoutAds1(const Alert& alert) {
    return openTicketOffer("Windows/PopoutAds1", "UseTicket", alert);
}

SLPopoutController& SLPopoutController::PurchasePopoutAds2(const Alert& alert) {
    // The layout has a gem price, which adds the second confirm button. The callback tells the two
    // apart by `OnConfirm` for the ticket and `OnConfirm2` for the gems.
    return openTicketOffer("Windows/PopoutAds2", "UseTicketOrGem", alert);
}

SLPopoutController& SLPopoutController::RatePopout(const Alert& alert) {
    return open("Windows/RatePopout", alert);
}

SLPopoutController& SLPopoutController::FeedbackPopout(const Alert& alert) {
    return open("Windows/FeedbackPopout", alert);
}

}  // namespace game
