/*
 * Drives the buttons for auto battle and speed, and the bar that marks the floor's place in its
 * block. Changes of speed go through `chooseSpeed()`, which saves the choice and ends in
 * `applySpeed()`, where the world's time scale and the button's look are set. x4 needs a grant,
 * either lasting or timed, and `update()` counts the timed one down in real seconds. The level bar
 * works apart from this: `setUpLevelAnim()` gives it a goal and its own `update()` slides the flag
 * there.
 */
#include "battle/views/scene/controls.h"

#include "battle/rules/run.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/helper.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/rules/progress.h"

namespace game {

using ROHelper::twoDigits;

namespace {

/// By `currentSpeed`.
constexpr std::array timeScales{1, 2, 4};
// An index into `timeScales`, not a factor: 2 stands for x4.
constexpr int fastestSpeed = 2;
constexpr int fastSpeedMinutes = 20;

/// Half the room between the tray's skills and the auto button, where the tag over the button touches neither.
constexpr float tagLift = 21;

constexpr float markSpacing = 34;
/// Canvas units a second.
constexpr float flagSpeed = 50;

/// Refuses with a message until the floor is passed.
bool requireFloor(int floor) {
    // Once the player is past dimension 0, the floor no longer matters.
    if (SDDataManager::GetNewBestLevel() >= floor || SDDataManager::GetDimension() > 0) return true;
    showMessage(T("PassLevelToUnlock", floor));
    return false;
}

bool hasFastestSpeed() {
    // The flag in the settings is the lasting grant; the one in the game manager is timed, and is
    // dropped when the time runs out or the run closes.
    return settings().isSpeed3ModeEnabled || gameManager().isSpeed3ModeEnabled;
}

}  // namespace

void SDGameUIController::awake() {
    debugPanel->setActive(settings().IsDebug);
    refreshAutoBtn();
    currentSpeed = settings().battleSpeed;
    // Must come before the check below, which would otherwise take x4 from a player with time
    // left.
    if (settings().speed3LeftTime > 0) gameManager().isSpeed3ModeEnabled = true;
    // A saved x4 without a grant falls back to x2.
    if (currentSpeed == fastestSpeed && !hasFastestSpeed()) chooseSpeed(fastestSpeed - 1);
    // Needed even when the saved speed stands, since this is what sets the time scale.
    refreshSpeedBtn();
}

void SDGameUIController::update() {
    // Real time, so a tick lasts a second at x4 too.
    TIME -= world().time().realDelta;
    if (TIME > 0) return;
    TIME = 1;
    countFastSpeedDown();
}

void SDGameUIController::countFastSpeedDown() {
    // Subscribers don't use up their time: for them the count stands still and the label is
    // cleared.
    if (settings().speed3LeftTime > 0 && !SDDataManager::GetSubscibeState()) {
        // Lowered before it is shown, so a fresh grant of 1200 seconds first reads 00:19:59.
        const int left = --settings().speed3LeftTime;
        speed3ModeLeftTimeText->setText(cat(T("LEFT"), "00:", twoDigits(left / 60), ':', twoDigits(left % 60)));
        return;
    }
    speed3ModeLeftTimeText->setText("");
    gameManager().isSpeed3ModeEnabled = false;
    // Without a subscription, x4 steps down to x2 when no time is left.
    if (currentSpeed == fastestSpeed && !SDDataManager::GetSubscibeState()) chooseSpeed(fastestSpeed - 1);
}

void SDGameUIController::autoBattleBtnTapped() {
    // The potion is checked first, so while one is in use the tap does nothing and shows no
    // message.
    if (gameManager().isUsingPotion || !requireFloor(battle::autoBattleFloor)) return;
    // From now on `checkAutoBattleHint()` keeps the hint hidden.
    settings().autoBattleHint = 1;
    autoBattleHint->setActive(false);
    settings().isAutoBattle = !settings().isAutoBattle;
    refreshAutoBtn();
}

void SDGameUIController::refreshAutoBtn() {
    const bool on = settings().isAutoBattle;
    autoBattleBtn->setIcon(on ? "Hud/auto/1" : "Hud/auto/0");
    autoBattleBtn->setTone(on ? Tone::Go : Tone::Info);
}

void SDGameUIController::speedBtnTapped() {
    // With x4 granted the button goes x1, x2, x4 and back to x1; without it, x1 and x2 take turns.
    if (requireFloor(battle::speedFloor)) chooseSpeed((currentSpeed + 1) % (hasFastestSpeed() ? 3 : 2));
}

void SDGameUIController::chooseSpeed(int speed) {
    settings().battleSpeed = currentSpeed = speed;
    refreshSpeedBtn();
}

// A speed outside 0 to 2 matches no line and leaves the time scale as it was.
void SDGameUIController::refreshSpeedBtn() {
    if (currentSpeed == 0) normalSpeedBtnTapped();
    if (currentSpeed == 1) twoSpeedBtnTapped();
    if (currentSpeed == 2) threeSpeedBtnTapped();
}

void SDGameUIController::applySpeed(int speed) {
    world().time().scale = static_cast<float>(timeScales.at(speed));
    // x4 has the unlocked picture whenever it is running. x1 and x2 have it only with the lasting
    // grant, so under a timed one they still look locked.
    const bool unlocked = speed == fastestSpeed || settings().isSpeed3ModeEnabled;
    speedBtn->setIcon(cat(unlocked ? "Hud/speed/" : "Hud/speedLocked/", speed));
    speedBtn->setText(cat('x', timeScales.at(speed)));
}

void SDGameUIController::enableSpeed3ModeSuccess() {
    gameManager().isSpeed3ModeEnabled = true;
    // Sets the time and doesn't add to it: a second grant with five minutes left gives twenty, not
    // twenty-five.
    settings().speed3LeftTime = fastSpeedMinutes * 60;
    chooseSpeed(fastestSpeed);
}

void SDGameUIController::purchaseVipSuccess() {
    settings().isSpeed3ModeEnabled = true;
    // Moves one step on, so a player at x2 goes to x4.
    chooseSpeed((currentSpeed + 1) % 3);
    showMessage(T("PurchaseSuccess", fastSpeedMinutes));
}

void SDGameUIController::homeBtnTapped() {
    returnHomeFromBattle();
}

void SDGameUIController::debugBtnTapped() {
    debugPanel->setActive(!debugPanel->activeSelf());
}

void SDGameUIController::quickPass1LvBtnTapped() {
    // The argument is one less than the floors on the caption: +1 passes 0 and +3 passes 2.
    _battleManager->quickPass(0);
}

void SDGameUIController::quickPass3LvBtnTapped() {
    _battleManager->quickPass(2);
}

void SDGameUIController::quickPass9LvBtnTapped() {
    _battleManager->quickPass(battle::floorsPerChapter - 1);
}

void SDGameUIController::quickPass10LvBtnTapped() {
    _battleManager->quickPass(battle::floorsPerBlock - 1);
}

void SDGameUIController::build(Node& root) {
    // Looked up among the parents, so these controls have to be built beneath the battle manager.
    _battleManager = root.getInParents<SDBattleManager>();
    const ui::Box row = ui::Box(root).asColumn().buttonRow();
    autoBattleBtn = row.button("autoBattleBtn", "Auto", Tone::Info, [this] { autoBattleBtnTapped(); });
    speedBtn = row.button("speedBtn", "", Tone::Info, [this] { speedBtnTapped(); });
    row.button("homeBtn", "BattleHome", Tone::Danger, [this] { homeBtnTapped(); }).icon("Icons/home");

    speed3ModeLeftTimeText = ui::Box(speedBtn->node())
                                 .text("speed3ModeLeftTimeText", Style::Small)
                                 .fontSize(18)
                                 .color(ui::colors::gold)
                                 .centredOn(Anchor::Bottom, {0, 2});
    const ui::Box tag = ui::Box(autoBattleBtn->node()).stack().named("autoBattleHint").into(autoBattleHint);
    // Starts hidden; `checkAutoBattleHint()` decides at the start of each battle whether it shows.
    tag.on(Surface::Tag).padding({10, 2}).centredOn(Anchor::Top, {0, tagLift}).hidden();
    tag.label("AutoBattleUnlockedHint", Style::Small).fontSize(18);
    breathe(*autoBattleHint, 1.06F, 1);
    buildDebugPanel(root);
}

void SDGameUIController::buildDebugPanel(Node& root) {
    const ui::Box tools = ui::Box(root).row(8).at(Anchor::BottomLeft, {0, 250});
    tools.node().setActive(settings().IsDebug);
    tools.iconButton("debugBtn", "Icons/settings", [this] { debugBtnTapped(); }).size(62);
    const ui::Box buttons = tools.row(8).named("debugPanel").into(debugPanel);
    const auto add = [&](const char* name, const char* caption, void (SDGameUIController::*handler)()) {
        // `handler` is copied into the button's action because the parameter is gone by the time
        // of a tap.
        buttons.button(name, "", Tone::Plain, [this, handler] { (this->*handler)(); }).small().says(caption);
    };
    add("quickPass1LvBtn", "+1", &SDGameUIController::quickPass1LvBtnTapped);
    add("quickPass3LvBtn", "+3", &SDGameUIController::quickPass3LvBtnTapped);
    add("quickPass10LvBtn", "+10", &SDGameUIController::quickPass10LvBtnTapped);
    add("quickPass9LvBtn", "+100", &SDGameUIController::quickPass9LvBtnTapped);
}

void LevelBarManager::setUpLevelAnim() {
    startActionFlag = true;
    // Maps floors to marks 1 to 10: floor 10 gives 10, floor 11 gives 1 and floor 23 gives 3.
    // Taking one off first keeps floor 10 from becoming 0.
    currLv = (gameManager().currentLevel - 1) % battle::floorsPerBlock + 1;
}

void LevelBarManager::update() {
    if (!startActionFlag) return;
    const float goal = levelPos.at(currLv - 1)->node().position.x;
    float& x = levelFlag->position.x;
    // On the first mark the flag jumps back to the start of the bar. Elsewhere it slides and is
    // held at the goal: 34 units take about 0.7 seconds at x1, and less at higher speeds, as the
    // time is scaled.
    x = currLv == 1 ? goal : std::min(x + world().time().delta * flagSpeed, goal);
    // Cleared on arrival, but the marks below are still coloured in that same update.
    startActionFlag = x < goal;
    for (const auto& mark : levelPos) {
        const bool reached = mark->node().position.x <= x;
        // The last mark is left out and keeps its own colour.
        if (mark != levelPos.back()) mark->color = reached ? ui::colors::gold : ui::colors::cream.withAlpha(0.55F);
    }
}

void LevelBarManager::build(Node& root) {
    // Ten marks have nine gaps, so the length is 306 and the marks run from -153 to 153.
    constexpr float length = markSpacing * (battle::floorsPerBlock - 1);
    const ui::Box bar = ui::Box(root).size(length + markSpacing, 22);
    bar.background("Kit/bar/track")->borderScale = 0.7F;
    for (int mark = 0; mark < battle::floorsPerBlock; ++mark) {
        const auto picture = battle::isBossFloor(mark + 1) ? bar.icon("Icons/boss", 36) : bar.icon("Hud/floorMark", 12);
        levelPos.push_back(picture.offset({markSpacing * static_cast<float>(mark) - length / 2, 0}));
    }
    levelFlag = bar.image("levelFlag", "Hud/floorFlag").offset({-length / 2, 9}).scaled(0.85F);
    // Lets the first update place the flag and colour the marks before a floor is set.
    startActionFlag = true;
}

}  // namespace game
