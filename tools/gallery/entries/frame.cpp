/*
 * Fills one array of gallery entries for the start scenes, the top bar and the popouts. Four small
 * builders turn a scene name, a script or a callback into a recipe, and the show functions hold
 * openings that need some setup or longer arguments. Recipes from playing name a scene, while
 * those from showing and fromTopBar leave it unset. The builders capture by value, because their
 * lambdas run after the arguments they were built from are gone.
 */
#include "data/rules/data_manager.h"
#include "frame/rules/device.h"
#include "frame/rules/number.h"
#include "frame/views/developer/debug_manager.h"
#include "frame/views/developer/test_panel.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/spotlight/popout_intro.h"
#include "frame/views/startup/start_scene.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "gallery/entry.h"
#include "inventory/rules/item_stats.h"

namespace gallery {
namespace {

using namespace game;
using Popout = SLPopoutController;

// Passed where a popout should offer both confirming and cancelling. Alerts built without it keep
// the default type of Alert.
constexpr auto asks = PopoutWindowAlertType::ConfrimOrCancel;

// Writes a founded kingdom straight into the player and the settings, with no script. The title
// and permissions entries load the scene "Open" on top of this state, whereas the sex and name
// entries load the same scene without it.
void foundKingdom(Driver& /*game*/) {
    // A translated word serves as the name, so it follows the language in use.
    player().kingdomName = T("SexFemale");
    player().sex = 2;
    device().settings.links.termsOfUse = "https://example.org/terms";
    player().dimension = 12;
    player().gem = 360;
    player().unlockedChapter = 1;
    SDDataManager::SetCoin(128'400);
    settings().openSceneAnimPlayed = 1;
    settings().isSoundEffectOn = false;
}

// Loads a scene and plays a script in it, without any prepared state. The settle value lets one
// script be caught at several moments: sword-pull, sword-drawn and sword-crown all wait 1 and tap
// the stage, and differ just in 3.7, 7 and 9.
Recipe playing(std::string scene, std::string script, double settle = 1) {
    return {.scene = std::move(scene), .open = [script](Driver& game) { game.play(script); }, .settle = settle};
}

// The bar is added to the active scene before the script plays, since the scripts begin by tapping
// one of its buttons. No settle value is given, so the default of Recipe applies.
Recipe fromTopBar(std::string script) {
    return {.prepare = foundKingdom, .open = [script](Driver& game) {
                addTopBar(world().scenes().active());
                game.play(script);
            }};
}

// Adapts a callback without parameters to the signature a recipe expects. The action arrives by
// reference and is copied into the lambda, so a temporary made from a lambda or a function name
// may be passed.
Recipe showing(const Action& open, double settle = 1) {
    return {.open = [open](Driver& /*game*/) { open(); }, .settle = settle};
}

// The name doubles as the key of the text to show, so entries of this kind differ in nothing but
// that string. An announcement that needs its own message, such as the one in frame/popout/notice,
// calls the popout directly.
Recipe notice(std::string name) {
    return showing([name] { Popout::CreateAnnoucePopout(name, {.type = asks}); });
}

void showPermissions(Driver& /*game*/) {
    // The result of findPanel is dereferenced at once, so the start scene's panel must already
    // exist. That is why the permissions entry also names the scene "Open".
    uiEffects().showAnimFromTop(*findPanel<HLStartScene>()->permissionPanel);
}

// Draws attention to one button of a fresh top bar. The flag decides two things together: with a
// continue button the spotlight points at storeBtn, without one at targetBtn.
void showSpotlight(Driver& game, bool withContinueButton) {
    const SLPlayerInfoController& bar = addTopBar(world().scenes().active());
    // Advances the game once between adding the bar and starting the tutorial, so the bar has been
    // through a step before its button is pointed at.
    game.step();
    // The nested braces form a list holding a single tutorial step; further steps would go beside
    // it.
    panel<SLPopoutIntro>().StartTut({{{.positionTransform = withContinueButton ? bar.storeBtn : bar.targetBtn,
                                       .script = "LOADING_HINT_TEXT_17",
                                       .hasContinueButton = withContinueButton}}});
}

void showMessages() {
    // Sends three messages in a row without stepping the game in between, so they are all
    // requested within the same moment. The keys are translated here, because showMessage is given
    // the finished text.
    for (const char* key : {"CoinsNotEnough", "GuildFull", "Inventory_Full_Rearrange"}) showMessage(T(key));
}

void showToast() {
    UIButtonTapped& tests = panel<UIButtonTapped>();
    // The panel is shown first and then told of a purchase through its own success handler, so the
    // toast comes up without any purchase being made.
    tests.show();
    tests.ProductPurchaseSuccess(T("PurchaseSuccess"));
}

void showDailyReward() {
    // The strings are read by position: two pairs of picture key and material name, then three
    // amounts. Each id stands once in the key and once in the name lookup, so 10001 or 10012 must
    // be changed in both places to keep picture and name together.
    Popout::CreateDailySubRewardPopoutAlert(
        {"material10001", SDDataManager::getMaterialNameById(10001), "material10012",
         SDDataManager::getMaterialNameById(10012), "X30", "X24", "X27"},
        {.type = asks});
}

void showTrainingResult() {
    // Both strings hold five lines in the same order, so the values pair up by line: 120 with 148,
    // 4 with 4, 31 with 38, 12 with 12 and 860 with 1020. A line added to one string needs a
    // partner in the other. The colour tag wraps the first new value alone.
    Popout::CreateTrainLvUpPopoutAlert("120\n4\n31\n12\n860",
                                       {.message = "<color=#8FDC5A>148</color>\n4\n38\n12\n1020"});
}

// Runs a gift popout with equipment hidden. The callback receives a complete offer and may use
// part of it: the purchase popout takes the alert as it is, while the result popout's lambda
// passes on just the message.
void showWithoutGear(const std::function<void(const Alert&)>& open) {
    // Has to be set before the callback runs, because the popout is created inside that call.
    gameManager().DEBUG_HIDE_EQUIP = true;
    open({.title = T("NOVICE_GIFT_TITLE"), .message = "X15000", .type = asks});
}

// clang-format off
const Entry screens[] = {
    {"frame/start/logo", playing("Logo", "", 0.1)},
    {"frame/start/story", playing("begin", "until tap")},
    {"frame/start/story-2", playing("begin", "until tap\n tap tap\n wait 1\n until tap")},
    {"frame/start/sex", playing("Open", "tap femaleBtn")},
    {"frame/start/name", playing("Open", "tap confirmBtn\n tap confirmNameBtn\n tap getRandomNameBtn")},
    {"frame/start/title", {.prepare = foundKingdom, .scene = "Open"}},
    {"frame/start/permissions", {.prepare = foundKingdom, .scene = "Open", .open = showPermissions}},
    {"frame/start/sword", playing("new", "", 0.5)},
    {"frame/start/sword-pull", playing("new", "wait 1\n tap stage", 3.7)},
    {"frame/start/sword-drawn", playing("new", "wait 1\n tap stage", 7)},
    {"frame/start/sword-crown", playing("new", "wait 1\n tap stage", 9)},
    {"frame/start/loading", showing([] { SLLoadingSceneController::LoadScene("Open"); }, 0.85)},

    {"frame/bar/help", fromTopBar("tap tutBtn")},
    {"frame/bar/settings", fromTopBar("tap settingBtn")},
    {"frame/bar/statistics", fromTopBar("tap settingBtn\n tap playerInfoBtn")},
    {"frame/bar/introduction", fromTopBar("tap settingBtn\n tap introBtn")},
    {"frame/bar/developer", showing([] { panel<HLDebugManager>().show(); })},
    {"frame/bar/service-tests", showing([] { panel<UIButtonTapped>().show(); })},
    {"frame/bar/toast", showing(showToast, 0.5)},
    {"frame/bar/spotlight", {.open = [](Driver& game) { showSpotlight(game, false); }, .settle = 1.5}},
    {"frame/bar/spotlight-continue", {.open = [](Driver& game) { showSpotlight(game, true); }, .settle = 1.5}},

    {"frame/popout/messages", showing(showMessages, 0.4)},
    {"frame/popout/alert", showing([] { gameManager().createHintPopout(T("MatchTime")); })},
    {"frame/popout/question", showing([] { askToConfirm(T("BACK_HOME_HINT"), {}); })},
    {"frame/popout/boss", showing([] { Popout::CreateBossPopoutAlert({.message = T("C7PassLv10"), .type = asks}); })},
    {"frame/popout/download", showing(HLStartScene::popoutDownLoadAlert)},
    {"frame/popout/version-notes", notice("PopoutConfirmConLong3")},
    {"frame/popout/community", notice("PopoutConfirmConLong4")},
    {"frame/popout/guide", notice("PopoutConfirmConLong5")},
    {"frame/popout/maker", notice("PopoutConfirmConLong6")},
    {"frame/popout/training", showing(showTrainingResult)},
    {"frame/popout/gold", showing([] { Popout::CreateCoinRewardsPopoutAlert({.message = "①" + Number(12'500).ToString()}); })},
    {"frame/popout/gems", showing([] { Popout::CreateGemRewardsPopoutAlert({.message = "②100"}); })},
    {"frame/popout/materials", showing([] { Popout::CreateMaterialRewardsPopoutAlert(Number(7'200).ToString(), Number(3'600).ToString(), "0", {}); })},
    {"frame/popout/first-defeat", showing([] { Popout::CreateFirstFailPopoutAlert({.message = T("FirstTimeFailText")}); })},
    {"frame/popout/month-card", showing([] { Popout::CreateVipStorePurchasePopoutAlert({.type = asks}); })},
    {"frame/popout/gift-offer", showing([] { Popout::CreateNoviceGiftPurchasePopoutAlert({.title = T("NOVICE_GIFT_TITLE"), .message = "X15000", .type = asks}); })},
    {"frame/popout/gift-result", showing([] { Popout::CreateNoviceGiftBuySuccessPopoutAlert("armor1_5", T("PopoutGiftEquip"), {.message = "X15000"}); })},
    {"frame/popout/daily-offer", showing([] { Popout::CreateDailyNoviceGiftPurchasePopoutAlert({.title = T("NOVICE_GIFT_TITLE"), .message = "X3000", .type = asks}); })},
    {"frame/popout/gift-offer-no-gear", showing([] { showWithoutGear(Popout::CreateNoviceGiftPurchasePopoutAlert); })},
    {"frame/popout/gift-result-no-gear", showing([] { showWithoutGear([](const Alert& gift) { Popout::CreateNoviceGiftBuySuccessPopoutAlert("", "", {.message = gift.message}); }); })},
    {"frame/popout/notice", showing([] { Popout::CreateAnnoucePopout("PopoutConfirmConLong", {.message = T("C7ShareText15")}); })},
    {"frame/popout/ads-explained", showing([] { Popout::CreateFirstAdsExplainPopoutAlert({.message = T("ADS_EXPLAIN")}); })},
    {"frame/popout/free-gold", showing([] { Popout::CreateFreeCoinPopoutAlert({.title = T("WatchForFreeCoin"), .message = Number(12'500).ToString(), .type = asks}); })},
    {"frame/popout/level-caps", showing([] { Popout::CreateForgeUnlockPopoutAlert({.message = T("LOADING_HINT_TEXT_4"), .type = asks}); })},
    {"frame/popout/rate", showing([] { Popout::RatePopout({.message = T("RATE_CONTENT"), .type = asks}); })},
    {"frame/popout/feedback", showing([] { Popout::FeedbackPopout({.message = T("RATE_FEEDBACK_CONTENT"), .type = asks}); })},
    {"frame/popout/ticket", showing([] { Popout::PurchasePopoutAds1({.type = asks}); })},
    {"frame/popout/ticket-or-gems", showing([] { Popout::PurchasePopoutAds2({.type = asks}); })},
    {"frame/popout/partner-gift", showing([] { Popout::CreateQKGif1PopoutAlert({.type = asks}); })},
    {"frame/popout/daily-reward", showing(showDailyReward)},
};
// clang-format on

}  // namespace
}  // namespace gallery
