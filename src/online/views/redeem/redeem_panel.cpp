/*
 * Takes a typed code through a chain of checks and pays its gift. redeemBtnTapped tries the maker
 * codes, then the partner codes, and a code that neither claims goes to the host, whose answer
 * comes back through the listener registered in build. Codes tested here leave a mark in the
 * settings, which is set before the gift and taken back if the gift is refused for lack of room.
 * Success and failure alike hide the loading cover and write the result line.
 */
#include "online/views/redeem/redeem_panel.h"

#include <algorithm>
#include <array>

#include "frame/rules/date_time.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "online/rules/host.h"
#include "online/rules/parameter_server.h"
#include "online/views/loading_cover.h"
#include "store/rules/offer_tables.h"
#include "store/views/rewards.h"

namespace game {
namespace {

// Result codes stay text because the host sends them as text, and they are compared and shown
// unchanged.
constexpr const char* alreadyUsed = "2";
constexpr const char* notAvailable = "3";

constexpr int makerCodeGems = 50;
constexpr int seasonalGems = 200;

// An empty configured code matches nothing; without that test, tapping the button with an empty
// field would redeem it.
bool matches(const std::string& typed, const std::string& code) {
    return !code.empty() && typed == code;
}

// The comparison is strict, so the moment of expiry itself already counts as expired.
bool isBefore(DateTime expiry) {
    return DateTime::now() < expiry;
}

/// The parameter server's secret, typed as a code, turns the developer mode on.
void checkDeveloperSecret(const std::string& typed) {
    const std::string secret = askParameterServer(ParameterAsker::RedeemPanel).jumpUrl.value_or("");
    // Three outcomes: no secret from the server turns the mode off, a matching text turns it on,
    // and any other text leaves it as it was.
    if (secret.empty() || secret == typed) settings().IsDebug = !secret.empty();
}

}  // namespace

void HLRedeem::build(Node& root) {
    constexpr int longestCode = 40;
    const auto page = ui::window(root, "RedeemTitle", {.onClose = [this] { hideRedeemPanel(); }, .width = 600});
    page.icon("Store/dailyGift/0", 180);
    page.label("RedeemNote");
    inputField = page.input("codeInput", "RedeemPlaceholder", longestCode);
    text = page.text("result", Style::Note).fontSize(24).height(32);
    page.button("confirmBtn", "RedeemNow", Tone::Go, [this] { redeemBtnTapped(); });

    // The handle is kept in the panel, so the lambdas that capture this can be reached only while
    // the panel exists.
    listener_ = device().answers.listen(
        platform::HostReceiver::redeem,
        {{"CheckRedeemSuccess", [this](const std::string& type) { CheckRedeemSuccess(type); }},
         {"CheckRedeemFail", [this](const std::string&) { CheckRedeemFail(); }},
         {"CheckRedeemFailWithResultCode", [this](const std::string& code) { CheckRedeemFailWithResultCode(code); }}});
}

void HLRedeem::showRedeemPanel() {
    text->setText("");
    show();
}

void HLRedeem::redeemBtnTapped() {
    // The text may be a gift code or the developers' secret: it is never logged.
    const std::string typed = inputField->text();
    checkDeveloperSecret(typed);
    // The order matters: a code claimed by either local test ends here, before InitGP is called or
    // the loading cover is shown.
    if (redeemMakerCode(typed) || redeemPartnerCode(typed) || !InitGP()) return;
    showLoading();
    callHost("checkRedeem", {"quillmarch", typed});
    logDebug("Dovrel showRedeemView processing:");
}

bool HLRedeem::redeemMakerCode(const std::string& code) {
    const platform::Codes& codes = device().settings.codes;
    QVRSettingData& stored = settings();
    const bool partner = gameManager().isPartnerEdition();

    // Position ties the two lists together: states[0], which is giftCodeRedeemed2, belongs to the
    // first maker code. Reordering one list alone would mark the wrong code as used.
    const std::array states{&stored.giftCodeRedeemed2, &stored.giftCodeRedeemed3, &stored.giftCodeRedeemed4,
                            &stored.giftCodeRedeemed5};
    for (std::size_t index = 0; index < states.size(); ++index) {
        const bool isPartnerFirst = partner && index == 0;
        // The partner edition replaces only the first code, and its replacement uses the same
        // state as the code it replaces.
        if (!matches(code, isPartnerFirst ? codes.partnerFirst : codes.maker.at(index))) continue;
        IntField& used = *states[index];
        if (used == 1) {
            CheckRedeemFailWithResultCode(alreadyUsed);
            return true;
        }
        used = 1;
        // A refused gift puts the state back to 0, so that the player can make room and type the
        // code again.
        if (isPartnerFirst && !givePotionGift({.potionId = 10090, .potions = 8, .gold = 88888, .gems = 188})) used = 0;
        if (!partner) {
            succeed();
            getGem(makerCodeGems);
        }
        // True means that the code was recognised, not that it was paid: even a refused gift must
        // not send the code on to the partner codes or the host.
        return true;
    }

    if (!matches(code, codes.maker.back())) return false;
    // The last maker code has its own flag and an expiry, and an expired code gets the same
    // message as a used one.
    if (stored.giftCodeRedeemed1 || !isBefore({2019, 7, 3})) {
        CheckRedeemFailWithResultCode(alreadyUsed);
    } else {
        stored.giftCodeRedeemed1 = true;
        succeed();
        getGem(seasonalGems);
    }
    return true;
}

bool HLRedeem::redeemPartnerCode(const std::string& code) {
    const auto& codes = device().settings.codes.partner;
    QVRSettingData& stored = settings();
    // A state is set before its gift, whose gems save the game.
    if (matches(code, codes[0]) && stored.RedeemVeskar1 != 1) {
        stored.RedeemVeskar1 = 1;
        if (!givePartnerStarterGift()) stored.RedeemVeskar1 = 0;
    } else if (matches(code, codes[1]) && stored.RedeemVeskar2 != 1) {
        stored.RedeemVeskar2 = 1;
        if (!givePotionGift({.potionId = 10068, .potions = 8, .gold = 50000, .gems = 150})) stored.RedeemVeskar2 = 0;
    } else if (matches(code, codes[2]) && stored.RedeemVeskar3 != 1 && isBefore({2019, 5, 24})) {
        stored.RedeemVeskar3 = 1;
        succeed();
        getGem(seasonalGems);
    } else if (matches(code, codes[3]) && !stored.giftCodeRedeemed1 && isBefore({2019, 6, 1})) {
        // This flag is shared with the last maker code, so redeeming either one blocks the other.
        stored.giftCodeRedeemed1 = true;
        if (!givePotionGift({.potionId = 10090, .potions = 5, .gold = 99999, .gems = 188}))
            stored.giftCodeRedeemed1 = false;
    } else if (std::ranges::any_of(codes, [&](const std::string& own) { return matches(code, own); })) {
        // Catches a partner code whose own branch failed because it was used or has expired. It is
        // answered here instead of being passed to the host as unknown.
        CheckRedeemFailWithResultCode(notAvailable);
    } else {
        return false;
    }
    return true;
}

bool HLRedeem::givePotionGift(const PotionGift& gift) {
    // Room is tested before success is shown or anything is given, so the caller can undo its mark
    // on false without having to take back part of a gift.
    if (!requireRoom({.potions = 1})) return false;
    succeed();
    rewardPotionGift(gift.potionId, gift.potions, gift.gold, gift.gems);
    return true;
}

bool HLRedeem::givePartnerStarterGift() {
    constexpr int potionId = 10067;
    constexpr int count = 10;
    constexpr int gold = 10000;
    if (!requireRoom({.potions = 1})) return false;
    succeed();
    SDDataManager::addPotion(potionId, true, count);
    SDDataManager::AddCoin(gold);
    SDDataManager::addMaterial(ancientMedalId(1), count);
    SLPopoutController::CreateQKGif1PopoutAlert({.type = PopoutWindowAlertType::ConfrimOrCancel});
    return true;
}

// No verdict is a plain failure, and 0 is success. Other numbers are turned into text, so that 2
// is recognised as alreadyUsed.
void HLRedeem::check() {
    const auto verdict = verifyRedeemCode(inputField->text());
    if (!verdict) return CheckRedeemFail();
    verdict->resultCode == 0 ? CheckRedeemSuccess(verdict->type)
                             : CheckRedeemFailWithResultCode(cat(verdict->resultCode));
}

// Reports only; the callers pay afterwards, and must have tested for room before.
void HLRedeem::succeed() {
    hideLoading();
    text->setText(T("兑换成功"));
}

void HLRedeem::CheckRedeemSuccess(const std::string& type) {
    // A type that is not in this table shows success but adds no gems. The names differ, so at
    // most one row pays: "gem300" gives 300 and nothing from the other rows.
    static constexpr std::pair<std::string_view, int> gemsOfType[] = {
        {"gem300", 300}, {"gem1000", 1000}, {"defaultType", 100}};
    succeed();
    for (const auto& [name, gems] : gemsOfType) {
        if (name == type) getGem(gems);
    }
}

void HLRedeem::CheckRedeemFail() {
    hideLoading();
    text->setText(T("兑换失败"));
    showMessage(T("RedeemFail"));
}

void HLRedeem::CheckRedeemFailWithResultCode(const std::string& code) {
    hideLoading();
    const bool used = code == alreadyUsed;
    // The plus binds tighter than the conditional, so the code is appended to the failure text
    // alone: "3" shows at its end, while a used code shows no number.
    text->setText(used ? T("该兑换码已经兑换过") : T("兑换失败：") + code);
    showMessage(T(used ? "RedeemUsed" : "RedeemFail"));
}

void HLRedeem::showLoading() {
    constexpr float timeout = 10;
    panel<LoadingCover>().show("LOADING", timeout);
}

// Also runs for codes tested here, which opened no cover, so hiding must stay harmless when
// nothing is shown.
void HLRedeem::hideLoading() {
    panel<LoadingCover>().hide();
}

void HLRedeem::getGem(int n) {
    rewardGems(n);
}

}  // namespace game
