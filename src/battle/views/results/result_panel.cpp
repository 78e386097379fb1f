/*
 * Shows the gold, drops and hints that the result panels share, and runs the offer of five times
 * the gold. A derived panel calls `buildSpoils()` while it is built, which binds the labels and
 * nodes used later. It then calls `closeRun()` and `showSpoils()` when a run ends. `showSpoils()`
 * keeps the gold in `goldNum`, from which `doubleCoin()` pays once the ad has been watched.
 */
#include "battle/views/results/result_panel.h"

#include "battle/views/gold_text.h"
#include "battle/views/scene/game_controller.h"
#include "data/rules/data_manager.h"
#include "forge/views/bag/bag_page.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "store/views/ads/ads_controller.h"

namespace game {

namespace {

constexpr float offerFactor = 5;
constexpr int offersPerDay = 5;
constexpr int hintCount = 6;
constexpr float hintTime = 3;

}  // namespace

void ResultPanel::closeRun() {
    world().time().scale = 1;
    ++settings().battleTimes;
    gameManager().goldRate = 1;
    // This is the timed grant of x4, not the lasting flag of the same name in the settings. The
    // battle's controls turn it on again as they wake if time is left.
    gameManager().isSpeed3ModeEnabled = false;
}

void ResultPanel::showSpoils(const Number& goldGot) {
    // Kept because the offer may be paid long after this call.
    goldNum = goldGot;
    goldText->setText(battle::goldText(goldNum));
    fiveGoldText->setText(battle::goldText(goldNum * offerFactor, " +"));
    showDrops();
    sound().PlayButtonSound(Sound::GameResult);
    checkLastDoubleCoinTime();
    // Must come before the routines below. Two of them loop for ever, so a second showing would
    // otherwise run them twice.
    stopAllRoutines();
    resetScollViewPosition();
    startRoutine(IERotateHints());
    playDoubleCoinAnim();
}

void ResultPanel::showDrops() {
    pageController->type = SDConstants::BagItemsType::Material;
    // The notice of no drops shows when `showDropMaterials()` returns false.
    bonusBGTrans->setActive(!pageController->showDropMaterials());
    if (gameManager().gameType == SDConstants::GameType::Mountain) pageController->showDropProps();
}

void ResultPanel::checkLastDoubleCoinTime() {
    // The first check on a new date starts the day's count again from zero.
    if (settings().lastDoubleCoinTime != todayText()) {
        settings().doubleCoinTimes = 0;
        settings().lastDoubleCoinTime = todayText();
    }
    const int used = settings().doubleCoinTimes;
    const bool partner = gameManager().channelType == SDConstants::ChannelType::VESKAR;
    // The offer shows after four uses and is hidden after five. The text gives the uses so far, so
    // two of them read 2/5.
    doubleCoinBtn->setActive(used < offersPerDay);
    doubleCoinTimesText->setText(
        cat(T(partner ? "doubleCoinTimesLeft_2" : "doubleCoinTimesLeft"), ' ', used, '/', offersPerDay));
}

void ResultPanel::doubleCoinBtnTapped() {
    ads().watchAdsForDoublebattleCoin();
}

void ResultPanel::doubleCoin() {
    // Hidden before the payment, so the same result can't offer it again.
    doubleCoinBtn->setActive(false);
    getDoubleCoin();
}

void ResultPanel::getDoubleCoin() const {
    SLPopoutController::CreateCoinRewardsPopoutAlert({.message = battle::goldText(goldNum * offerFactor)});
    // Uses the same product as the popout, so a run of 200 gold announces and adds 1000.
    SDDataManager::AddCoin(goldNum * offerFactor);
}

void ResultPanel::homeBtnTapped() {
    returnHomeFromBattle();
}

void ResultPanel::playDoubleCoinAnim() {
    startRoutine(IEPlayDoubleCoin());
}

Routine ResultPanel::IEPlayDoubleCoin() {
    constexpr float turnTime = 0.1F;
    while (true) {
        // Six turns of 0.1 seconds and a pause of 1.2 make a cycle of 1.8 seconds. The last turn
        // is to 0, so the button rests upright.
        for (const float degrees : {-3.F, 3.F, 0.F, -3.F, 3.F, 0.F}) {
            rotateTo(*doubleCoinTrans, degrees, turnTime);
            co_await seconds(turnTime);
        }
        co_await seconds(1.2F);
    }
}

void ResultPanel::resetScollViewPosition() {
    startRoutine(IEResetScollViewPosition());
}

Routine ResultPanel::IEResetScollViewPosition() {
    scrollRect->scrollTo({});
    co_await seconds(1);
    // Undoes whatever moved the list during its first second.
    scrollRect->scrollTo({});
}

void ResultPanel::showFailHintText() {
    // The keys count from 1, so a draw of 0 gives `FAIL_HINT_TEXT_1`.
    typeOut(*failHintText, T(cat("FAIL_HINT_TEXT_", world().random().range(0, hintCount) + 1)), 0.1F);
}

Routine ResultPanel::IERotateHints() {
    while (true) {
        showFailHintText();
        co_await realSeconds(hintTime);
    }
}

void ResultPanel::buildSpoils(ui::Box page) {
    const ui::Box gold = page.row().on(Surface::Card).minHeight(150);
    const ui::Box earned = gold.column(0).grow().centred();
    earned.label("ResultGold", Style::Note);
    goldText = earned.text("goldText", Style::Title).color(ui::colors::gold);

    // Despite its name, `doubleCoinBtn` holds the whole column, so hiding it takes the button and
    // the count of uses away together.
    const ui::Box offer = gold.column(2).width(270).named("offer").into(doubleCoinBtn);
    const auto button = offer.button("doubleCoinBtn", "ResultFiveFold", Tone::Magic, [this] { doubleCoinBtnTapped(); });
    doubleCoinTrans = button.icon("Icons/video").priced({});
    // The price starts empty and `showSpoils()` writes the fivefold gold into it.
    fiveGoldText = button->price;
    doubleCoinTimesText = offer.text("doubleCoinTimesText", Style::Note).wraps(false);

    const ui::Box drops = page.stack().height(170);
    const ui::Box nothing = drops.row().on(Surface::Well).centred().named("bonusBGTrans").into(bonusBGTrans);
    nothing.icon("Hud/chest/1", 110).node().alpha = 0.5F;
    nothing.label("ResultNoDrops", Style::Note);
    const ui::Box list = drops.column().on(Surface::Well).centred();
    pageController = list.add<HLPageController>("dropPage", HLPageController::Form::Drops);
    scrollRect = pageController->scrollRect;

    const ui::Box hint = page.row(10).height(70);
    hint.icon("Icons/info", 44);
    failHintText = hint.text("failHintText", Style::Note).left().grow().height(70);
}

}  // namespace game
