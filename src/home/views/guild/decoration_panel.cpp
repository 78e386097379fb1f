/*
 * Builds the window where buildings are raised for gold and keeps its rows in step with the stored
 * levels. A purchase runs through upgradeBtnTapped, which checks, takes the gold, raises the
 * stored level and hands over to initMainCastle to reread the castle and redraw the rows.
 * mainCastleCurrLv is shared by all of this: it caps the buildings and is the mark against which a
 * castle level-up is noticed, so initDecoration has to run before the first tap. The automatic run
 * taps the rows in turn and stops when coinEnoughtFlag drops.
 */
#include "home/views/guild/decoration_panel.h"

#include "data/rules/repairs.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/views/scene/home_scene.h"
#include "home/views/scene/keep_tip.h"
#include "knights/rules/careers.h"
#include "knights/rules/roster.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "quests/views/badges/badges.h"

namespace game {
namespace {

using Building = HLDecorationPanel::Building;
using SDDataManager::buildingCount;

// Castle levels 3, 6, 9 and so on are the ones that can grant knight places.
constexpr int levelsPerGrant = 3;
constexpr int placesPerGrant = 3;

// The name prefixes the node and button names, while nameKey is the text key of the row's heading.
struct BuildingFacts {
    std::string_view name;
    std::string_view nameKey;
    /// The levels at which it opens a career or a better rarity of one.
    std::array<int, 5> milestones;
};

// Looked up by indexOf(building), so the entries must stand in the order of the enum; the same
// index picks each row's picture. Shorter milestone lists are filled up with zeros, which a new
// level of 1 or more never matches.
constexpr std::array<BuildingFacts, buildingCount> facts{{
    {"wall", "Walls", {5, 13, 20, 25, 30}},
    {"garden", "Garden", {20, 23, 26, 29, 30}},
    {"congressHall", "Concil", {20, 23, 26, 29, 30}},
    {"knightResidence", "KnightsRooms", {15, 20, 24, 28, 30}},
    {"knightRestaurant", "DiningHall", {5, 11, 21, 25}},
    {"altar", "Altar", {7, 15, 20, 23, 30}},
    {"stable", "Stable", {12, 17, 22, 27, 30}},
    {"utilityRoom", "LumberRoom", {12, 15, 25, 28, 30}},
    {"mageHall", "MagicianHall", {10, 15, 20, 25, 30}},
    {"theater", "Theater", {}},
}};

/// The sorting orders of the panel's messages, of which one upgrade may show several.
enum MessageOrder { CastleFirst = 904, MaxLevel, NoGold, News, CastleLevel, Success };

constexpr int indexOf(Building building) {
    return static_cast<int>(building);
}

// The theater's index serves as a count: the buildings before it are raised automatically, so one
// placed after it in the enum would be left out.
constexpr int autoUpgradedCount = indexOf(Building::Theater);

void say(const std::string& message, MessageOrder order) {
    SLPopoutController::CreatePopoutMessage(message, order);
}

// Level 0 means not built yet and has its own text; other levels read as current level over the
// maximum.
std::string levelText(int level) {
    return level == 0 ? T("NOT_BUILD_YET") : cat(T("LV."), level, '/', HLDecorationPanel::maxDecoLevel);
}

}  // namespace

void HLDecorationPanel::build(Node& root) {
    const auto page =
        ui::window(root, "Deco", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    buildCastleRow(page);
    const auto list = page.scrollList("buildings").into(scrollRect);
    for (int index = 0; index < buildingCount; ++index) buildRow(list.box(), static_cast<Building>(index));
    keepTip = page.add<KeepTip>("keepTip");
    page.button("autoUpgradeBtn", "BuildingAutoUpgrade", Tone::Gold, [this] { autoUpgradeBtnTapped(); })
        .icon("Icons/arrowUp")
        .minWidth(340)
        .hug();
}

void HLDecorationPanel::buildCastleRow(ui::Box page) {
    const ui::Box castle = page.row();
    castle.image("castle", "Kingdom/castle").size(164);
    const ui::Box lines = castle.column(8).grow();
    const ui::Box heading = lines.row();
    heading.label("Guild", Style::Heading).left().grow();
    mainCastleLvText = heading.text("castleLevel", Style::Value).fontSize(30);
    progressBar = lines.bar("castleExp", Tone::Gold).height(34);
    upgradeHintText = lines.text("hint", Style::Note).left();
}

void HLDecorationPanel::buildRow(ui::Box list, Building building) {
    const BuildingFacts& about = facts.at(indexOf(building));
    // The row is filled in place, at the index by which initBuilding and showUpgradeAnim later
    // find it.
    BuildingRow& row = rows.at(indexOf(building));
    const ui::Box card = list.group(std::string(about.name)).asRow(12).on(Surface::Card).padding({10, 6, 14, 8});
    row.img = card.image("picture", cat("Kingdom/building/", indexOf(building))).size(116);
    const ui::Box lines = card.column(6).grow();
    lines.label(about.nameKey, Style::Heading).fontSize(28).left();
    row.lvBar = lines.bar("level");
    row.upgradeBtn = card.button(cat(about.name, "UpgradeBtn"), "Upgrade", Tone::Go,
                                 [this, building] { upgradeBtnTapped(building); })
                         .priced("Icons/gold")
                         .width(164);
    // Starts out transparent, so the glow stays unseen until showUpgradeAnim plays the effect on
    // it.
    row.upgradeImg = ui::Box(row.img->node()).image("flash", "Fx/glow").fill(-30).color(Color::clear());
}

void HLDecorationPanel::initDecoration() {
    hideBadge<HLRedDotDeco>();
    refreshMainCastle();
    ShowCrossInfoTip();
}

void HLDecorationPanel::resetScollViewPosition() {
    gameManager().resetScollViewPosition(*scrollRect);
}

void HLDecorationPanel::ShowCrossInfoTip() {
    keepTip->show(player().keepDeco);
}

void HLDecorationPanel::initBuilding(Building building) {
    const BuildingRow& row = rows.at(indexOf(building));
    const int level = SDDataManager::getDecoLv(building);
    const bool complete = level >= maxDecoLevel;
    // The price of the next level, worked out from the current one.
    const Number price = getUpgradePriceByLv(level);
    row.img->node().grey = level == 0;
    // The cast keeps the division from being done in whole numbers, which would leave the bar
    // empty until the last level.
    row.lvBar->set(static_cast<float>(level) / maxDecoLevel, levelText(level));
    row.upgradeBtn->setText(T(level == 0 ? "BuildingBuild" : "Upgrade"));
    row.upgradeBtn->setPrice(complete ? Sprite() : "Icons/gold", complete ? GetMaxLevelText() : price.ToString());
    // The colour is only a hint: a plain button still takes taps, and upgradeBtnTapped then tells
    // the reason for refusing.
    row.upgradeBtn->setTone(level < mainCastleCurrLv && price <= SDDataManager::GetCoin() ? Tone::Go : Tone::Plain);
}

void HLDecorationPanel::refreshMainCastle() {
    // Read first, because the hint and every initBuilding call below compare against this field.
    mainCastleCurrLv = SDDataManager::getMainCastleLevel();
    mainCastleLvText->setText(mainCastleCurrLv >= maxDecoLevel ? GetMaxLevelText() : levelText(mainCastleCurrLv));
    refreshProgressBar();
    refreshUpgradeHintText();
    // The castle's level and the gold decide which buttons are lit.
    for (int index = 0; index < buildingCount; ++index) initBuilding(static_cast<Building>(index));
}

void HLDecorationPanel::initMainCastle() {
    // The refresh overwrites the field, so the old level has to be kept aside to notice a change.
    const int previous = mainCastleCurrLv;
    refreshMainCastle();
    if (mainCastleCurrLv == previous) return say(T("UpgradeSuccess"), Success);

    // Only landing on a multiple grants places: leaping over one does not.
    if (mainCastleCurrLv % levelsPerGrant != 0) {
        say(T("GuildUpgradeHint", mainCastleCurrLv), CastleLevel);
    } else if (settings().LastMainCastleMaxLevel < mainCastleCurrLv) {
        // The record stops a level from granting twice: at level 6 with a record of 3 the places
        // are added, with a record of 6 they are not.
        say(T("UpgradeGuildMsg", mainCastleCurrLv), News);
        SDDataManager::changeMaxKnightHireNum(placesPerGrant);
        creatKnightMaxNumAddPopout();
    }
    // Must follow the comparison above, which needs the old record.
    SDDataManager::setLastMainCastleMaxLevel();
    creatCastleUpgradePopout();
}

void HLDecorationPanel::refreshProgressBar() {
    // At the top there is no next level to measure, so the bar is full and the experience is not
    // asked for.
    if (mainCastleCurrLv >= maxDecoLevel) return progressBar->set(1);
    const int gained = SDDataManager::getMainCastleNextLevelCurrExp();
    const int span = SDDataManager::getMainCastleNextLevelReqExp();
    progressBar->set(static_cast<float>(gained) / static_cast<float>(span), cat(gained, '/', span));
}

void HLDecorationPanel::refreshUpgradeHintText() {
    // Counts from the record as well as the present level, so the hint names a level that can
    // still grant places.
    const int highest = std::max(settings().LastMainCastleMaxLevel.get(), mainCastleCurrLv);
    // The next multiple of 3 strictly above the highest level: 4 gives (1 + 1) * 3 = 6, and 6
    // gives 9 rather than 6 again.
    const int target = (highest / levelsPerGrant + 1) * levelsPerGrant;
    upgradeHintText->setText(target > maxDecoLevel ? T("GuildMAXLevel") : T("UpgradeGuild", target));
}

void HLDecorationPanel::upgradeBtnTapped(Building building) {
    // Stays the level before the upgrade throughout this method; the price and the milestone test
    // below both count on that.
    const int level = SDDataManager::getDecoLv(building);
    if (level >= maxDecoLevel) return createMaxLevelPopoutMessage();
    // Gold is checked before the castle's cap, so lacking both reports the gold, and that is the
    // refusal which ends an automatic run.
    if (SDDataManager::GetCoin() < getUpgradePriceByLv(level)) return createNoCoinPopoutMessage();
    // A building may not pass the castle: at castle level 4, a building at 3 can still rise and
    // one at 4 has to wait.
    if (level >= mainCastleCurrLv) return createUpgradeCastlePopoutMessage();

    SDDataManager::SubCoin(getUpgradePriceByLv(level));
    SDDataManager::upgradeDecoLv(building);
    SDDataManager::checkCareerUnlocked();
    // Comes after the stored level is raised, so that the castle's level and the rows are read
    // anew with the purchase included.
    initMainCastle();
    // level + 1 is the level just reached: raising the walls from 4 to 5 hits their first
    // milestone.
    if (std::ranges::count(facts.at(indexOf(building)).milestones, level + 1) > 0) creatNewCareerOrLevelPopout();
    showUpgradeAnim(indexOf(building));
}

void HLDecorationPanel::autoUpgradeBtnTapped() {
    // An earlier refusal may have left the flag down, which would end the run before its first
    // step.
    coinEnoughtFlag = true;
    // The bound allows each building as many attempts as there are levels, so the loop ends even
    // if gold never runs out. Buildings at the maximum or at the castle's cap are refused and use
    // up an attempt without stopping the run.
    for (int attempt = 0; attempt < maxDecoLevel * autoUpgradedCount && coinEnoughtFlag; ++attempt) {
        // The remainder goes round the buildings one level at a time, so the gold is spread
        // instead of being spent on the first.
        upgradeBtnTapped(static_cast<Building>(attempt % autoUpgradedCount));
    }
}

void HLDecorationPanel::closeBtnTapped() {
    // Reads and clears the flag in one step, so the knights are rebuilt once and not again at a
    // later closing.
    if (std::exchange(gameManager().isFromKnightManagerPanel, false)) panel<HLKnightManagePanel>().knightsInit(true);
    if (SDHomeScene* homeScene = findPanel<SDHomeScene>()) homeScene->refreshHomeInfo();
    hide();
}

int HLDecorationPanel::getUpgradePriceByLv(int lv) {
    // Grows with the square of the level being bought: from level 0 the factor is 1 * 1 * 2 = 2,
    // from level 4 it is 5 * 5 * 2 = 50.
    return (lv + 1) * (lv + 1) * SDConstants::castleUpgradePricePerLevel * 2;
}

void HLDecorationPanel::showUpgradeAnim(int type) {
    uiEffects().showUpgradeEffect(*rows.at(type).upgradeImg);
}

void HLDecorationPanel::raiseAllForFree(int levels) {
    // Goes round like the automatic run, but takes no gold and applies none of the checks of
    // upgradeBtnTapped.
    for (int step = 0; step < levels * autoUpgradedCount; ++step) {
        SDDataManager::upgradeDecoLv(static_cast<Building>(step % autoUpgradedCount));
    }
    // Redraws once at the end; this path announces no castle level and grants no places.
    initDecoration();
}

void HLDecorationPanel::createMaxLevelPopoutMessage() {
    say(T("MAXLevel"), MaxLevel);
}

void HLDecorationPanel::createNoCoinPopoutMessage() {
    // This is what ends the loop in autoUpgradeBtnTapped.
    coinEnoughtFlag = false;
    say(T("CoinsNotEnough"), NoGold);
}

void HLDecorationPanel::createUpgradeCastlePopoutMessage() const {
    // The cap refuses a building that has reached the castle's level, so one castle level more is
    // enough to free it.
    say(T("UpgradeGuildFirst", mainCastleCurrLv + 1), CastleFirst);
}

void HLDecorationPanel::creatKnightMaxNumAddPopout() {
    say(T("MSG_KNIGHT_NUM_ADD"), News);
}

void HLDecorationPanel::creatCastleUpgradePopout() const {
    say(T("MSG_CASTLE_UPGRADE", mainCastleCurrLv), News);
}

void HLDecorationPanel::creatNewCareerOrLevelPopout() {
    say(T("MSG_BUILDING_UPGRADE"), News);
}

}  // namespace game
