/*
 * Settles a finished run and fills its result panel. `initGameSuccessPanel()` grants the hut's
 * materials, closes the run, writes the floor figures and hands the gold to `showSpoils()` of the
 * base class. In a normal climb with auto hang on it also starts a countdown that presses replay.
 * Replay then splits by game type: a climb restarts, while the hut and the mountain first check
 * their count of entries.
 */
#include "battle/views/results/game_success.h"

#include "battle/rules/floor_draws.h"
#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "frame/rules/game_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "home/views/field/house_panel.h"
#include "online/views/rate_controller.h"

namespace game {

using SDConstants::GameType;

namespace {

constexpr std::array hutMaterials{10068, 10069, 10070, 10071, 10072};

// Counts the floors below the current one: with `currentLevel` at 24, 23 are passed.
int floorsPassed() {
    return gameManager().currentLevel - 1;
}

}  // namespace

void SDGameSuccess::initGameSuccessPanel(const Number& goldGot) {
    refreshHutBgAndTitle();
    if (gameManager().gameType == GameType::Hut) {
        // Whole blocks only: with ten floors to a block, 23 passed floors give two materials and 9
        // give none. Each is a draw of its own, so the same id can come twice.
        for (int block = 0; block < floorsPassed() / battle::floorsPerBlock; ++block) {
            battle::grantMaterial(getHutDropItemId());
        }
    }
    closeRun();
    HLRateController::checkIfShowRate();

    // Read before the next line sets the flag. The very first result locks replay and shows an
    // alert; later ones leave replay open.
    const bool firstEver = settings().first_time_fail_game == 0;
    settings().first_time_fail_game = 1;
    retryBtn->setInteractable(!firstEver);
    if (firstEver) SLPopoutController::CreateFirstFailPopoutAlert({.message = T("FirstTimeFailText")});

    showFloors();
    refreshAutoHangBtnState();
    // Hides the countdown for the cases below that don't start it.
    cancleInvokeReplay();
    if (gameManager().gameType == GameType::Normal && settings().isAutoHang && !HLRateController::checkRateState()) {
        autoCloseText->begin([this] { replayBtnTapped(); });
    }
    showSpoils(goldGot);
}

// `showResult()` calls this before `initGameSuccessPanel()`, so in the hut and the mountain the
// place's name then takes over the title.
void SDGameSuccess::celebrate() {
    hutTitleText->setText(T("ResultVictory"));
}

int SDGameSuccess::getHutDropItemId() {
    return battle::drawFrom(hutMaterials);
}

void SDGameSuccess::refreshHutBgAndTitle() {
    const GameType type = gameManager().gameType;
    // Other runs keep the background and title they already have, among them the title set by
    // `celebrate()`.
    if (type != GameType::Hut && type != GameType::Mountain) return;
    hutBg->setSprite(type == GameType::Hut ? "Battle/resultBackground/0" : "Battle/resultBackground/1");
    hutTitleText->setText(T(type == GameType::Hut ? "SMALL_HOUSE" : "MOUNTAIN_BACK"));
}

void SDGameSuccess::showFloors() {
    currPassLvText->setText(cat(floorsPassed()));
    // Equalling the old record is no new best: 23 floors show the tag over a record of 22, but not
    // over 23.
    newBest->setActive(floorsPassed() > gameManager().lastMaxPassLevel);
    // The record shown is capped by the floors open in this dimension. With a hundred floors to a
    // chapter, dimension 0 stops at 100 and dimension 1 at 200.
    const int topOpenFloor = (SDDataManager::GetDimension() + 1) * battle::floorsPerChapter;
    const int best = std::min({SDDataManager::GetMaxPassLevel(), SDConstants::chapterMaxNum, topOpenFloor});
    maxPassLvText->setText(cat(T("Max_Pass_Level"), best));
}

void SDGameSuccess::replayBtnTapped() {
    // A tap and the countdown can both arrive here, so a load already under way is left alone.
    if (SLLoadingSceneController::isTransitingScene()) return;
    if (gameManager().gameType != GameType::Normal) return replaySideDungeon();
    // Reviving only reloads the scene; a replay restarts the run first.
    battle::restartRun();
    loadBattleScene();
}

void SDGameSuccess::replaySideDungeon() {
    const bool hut = gameManager().gameType == GameType::Hut;
    const int entries = hut ? settings().EnterTimeHUT.get() : settings().EnterTimeMOUNTAIN.get();
    // At the limit the player gets a message and stays on the result.
    if (entries >= HLHousePanel::enterSumTime) return showMessage(T("ChallengeFinish"));
    HLHousePanel::enterGame(hut ? HLHousePanel::hutTag : HLHousePanel::mountainTag);
}

void SDGameSuccess::cancleInvokeReplay() {
    autoCloseText->cancel();
}

void SDGameSuccess::doubleCoinBtnTapped() {
    // Otherwise the automatic replay could load a new battle while the ad is being watched.
    cancleInvokeReplay();
    ResultPanel::doubleCoinBtnTapped();
}

void SDGameSuccess::autoHangBtnTapped() {
    // Changes the setting and its picture; a countdown is begun only in `initGameSuccessPanel()`.
    settings().isAutoHang = !settings().isAutoHang;
    refreshAutoHangBtnState();
}

void SDGameSuccess::refreshAutoHangBtnState() {
    autoHangImg->setSprite(settings().isAutoHang ? "Hud/autoHang/1" : "Hud/autoHang/0");
}

void SDGameSuccess::build(Node& root) {
    hutBg = ui::Box(root).image("hutBg").fill().cover();
    const auto page = ui::window(root, "ResultTitle");
    // The window's own title label doubles as the victory heading and the place's name.
    hutTitleText = page.title;

    const ui::Box floors = page.row(24).centred();
    const ui::Box door = floors.image("door", "Hud/floorButton/2").size(150, 160).box();
    currPassLvText = door.text("currPassLvText", Style::Title).fontSize(60).size(96, 80).offset({0, -8});
    const ui::Box records = floors.column(4).align(Align::Start);
    records.label("ResultFloorsPassed", Style::Heading);
    maxPassLvText = records.text("maxPassLvText", Style::Body);
    records.stack().on(Surface::Tag).named("newBest").into(newBest).label("ResultNewBest", Style::Small);
    buildSpoils(page);

    autoCloseText = page.add<Countdown>("countdown", "AutoReplayCDTime", [this] { cancleInvokeReplay(); });
    const ui::Box actions = page.row();
    const ui::Box autoHang = actions.column(0).named("autoHangBtn").align(Align::Centre).width(120);
    autoHang.tappable([this] { autoHangBtnTapped(); });
    autoHangImg = autoHang.image("autoHangImg").size(62);
    autoHang.label("ResultAutoHang", Style::Note).fontSize(19).wraps(false);
    const ui::Box buttons = actions.buttonRow().grow();
    buttons.button("homeBtn", "BattleHome", Tone::Info, [this] { homeBtnTapped(); }).icon("Icons/home");
    retryBtn =
        buttons.button("retryBtn", "ResultReplay", Tone::Gold, [this] { replayBtnTapped(); }).icon("Icons/refresh");
}

void SDGameFail::homeBtnTapped() {
    returnHomeFromBattle();
}

void SDGameFail::replayBtnTapped() {
    gameManager().currentLevel = gameManager().startLevel;
    loadBattleScene();
}

}  // namespace game
