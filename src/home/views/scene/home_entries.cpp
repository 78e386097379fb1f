// The home scene's buttons, each behind its kingdom level.

#include "battle/views/select/level_select.h"
#include "data/rules/data_manager.h"
#include "forge/views/forging/forge_panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "home/views/field/field_panel.h"
#include "home/views/guild/league.h"
#include "home/views/jobs/jobs_panel.h"
#include "home/views/mines/dispatch_panel.h"
#include "home/views/reborn_store/relic_collection.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/home_scene.h"
#include "home/views/scene/landmark.h"
#include "home/views/temples/skill_temple.h"
#include "knights/views/team/red_dot_free_seat.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "quests/views/tutorial/tuts_controller.h"
#include "store/views/merchant/store_panel.h"

namespace game {

void SDHomeScene::signUpBtnTappped() {
    reportClick("SignUp");
    signUpPanel->show();
    signUpPanel->initSignUpPanel();
}

void SDHomeScene::GameStartBtnTapped() {
    reportClick("EvilTower");
    // This panel is brought to the front and faded in by hand, where the entries below open theirs
    // with show().
    levelSelectPanel->node().bringToFront();
    uiEffects().showAnimFadeIn(levelSelectPanel->node());
    levelSelectPanel->initLevelSelect();
    checkBadge<HLRedDotAutoEquipKnight>();
    levelSelectPanel->resetScollViewPosition(0.1F);
}

// Shuts the button for half a second, so that a second tap cannot run the opening again while the
// panel comes up. The panel's close button is put away before showCloseBtn() is called.
void SDHomeScene::LeagueBtnTapped() {
    reportClick("League");
    leagueBtn->setInteractable(false);
    leaguePanel->show();
    leaguePanel->closeBtn->setActive(false);
    leaguePanel->showCloseBtn();
    leaguePanel->showEmployers();
    leaguePanel->checkShowHint();
    enbaleLeagueBtn();
}

Routine SDHomeScene::IEenbaleLeagueBtn() {
    co_await seconds(0.5F);
    leagueBtn->setInteractable(true);
}

void SDHomeScene::storeBtnTappped() {
    reportClick("Store");
    storePanel->show();
    storePanel->initStorePanel();
}

void SDHomeScene::dispatchBtnTapped() {
    reportClick("Jobs");
    // The click is reported before the gate, so refused taps are counted as well;
    // fieldBtnTappped() reports after it and leaves them out.
    if (!passFeatureGate(Feature::Jobs)) return;
    dispatchPanel->show();
    dispatchPanel->initJobsPanel();
    dispatchPanel->resetScollViewPosition();
}

void SDHomeScene::MineBtnTapped() {
    minesRedDotController->hideRedDot();
    minesPanel->show();
    minesPanel->initDispatchPanel();
    minesPanel->resetScollViewPosition();
}

void SDHomeScene::ForgeBtnTapped() {
    reportClick("Forge");
    if (!passFeatureGate(Feature::Forge)) return;
    forgePanel->show();
    forgePanel->initForgePanel();
    forgePanel->forgeMaterialEnoughBtnTapped();
}

void SDHomeScene::fieldBtnTappped() {
    if (!passFeatureGate(Feature::Field)) return;
    reportClick("Field");
    fieldPanel->show();
    fieldPanel->resetScollViewPosition();
    fieldRedDotController->hideRedDot();
    // The introduction waits while the guide is leading the player to the hut.
    const bool guided = kingdom::isOpen(Feature::Hut) && settings().tut_house == 0;
    // The order of the two tests matters: isFirstVisit() marks the entry as seen, so asking it
    // during the guide would use up the introduction without showing it. With the hut open and
    // `tut_house` at 0 it is not asked, and the introduction is kept for a later visit.
    if (!guided && isFirstVisit(firstVisit::field)) tutsController->showTutField();
}

void SDHomeScene::wakeBtnTapped() {
    if (!passFeatureGate(Feature::WakeButton)) return;
    knightsUpPanel->show();
    // Waking and promoting share one panel and differ in what is selected after it opens: tap 3
    // here, tap 4 in promoteBtnTapped().
    knightsUpPanel->tap3BtnTapped();
}

void SDHomeScene::promoteBtnTapped() {
    if (!passFeatureGate(Feature::PromoteButton)) return;
    knightsUpPanel->show();
    knightsUpPanel->tap4BtnTapped();
}

void SDHomeScene::skillTempleBtnTapped() {
    if (passFeatureGate(Feature::SkillTemple)) openSkillTemple();
}

// Opens the temple without asking the gate, so a caller other than skillTempleBtnTapped() has to
// make sure that the feature is open. Career 0 is shown each time, whichever was chosen before.
void SDHomeScene::openSkillTemple() {
    templePanel->show();
    templePanel->showCareer(0);
    if (isFirstVisit(firstVisit::skillTemple)) tutsController->showTutSkillTemple();
}

void SDHomeScene::RelicBtnTapped() {
    relicUpgradePanel->show();
}

void SDHomeScene::FutureBtn1Tapped() {
    showMessage(T("C5_InBuildHint"));
}

void SDHomeScene::popWillOpenMsg() {
    showWillOpenMessage();
}

}  // namespace game
