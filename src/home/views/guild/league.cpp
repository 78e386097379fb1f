/*
 * Lays out the guild hall: six figures that each open a panel, two corner buttons for knight
 * services, a hint for beginners and the header with its close button. A tap reports itself, shows
 * the linked panel and then fills it, while the hall stays open underneath. The badges hang on the
 * nameplates, so build has to create the entries before it adds them.
 */
#include "home/views/guild/league.h"

#include "forge/views/bag/bag_panel.h"
#include "frame/views/widgets/ornaments.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/reddot_train.h"
#include "hiring/views/growth/replace_knight.h"
#include "hiring/views/hire/hire_panel.h"
#include "hiring/views/hire/medal_hire.h"
#include "home/rules/progress.h"
#include "home/views/guild/decoration_panel.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/landmark.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "quests/views/badges/badges.h"
#include "quests/views/council/congress_panel.h"

namespace game {
namespace {

/// The two entries that have no keeper in the hall.
void addKnightServices(ui::Box screen) {
    // Measured from the bottom left corner; the right button mirrors the horizontal part.
    constexpr Vec2 inset{56, 52};
    const Action replace = [] { panel<HLReplaceKnight>().replaceBtnTapped(); };
    const Action hireForMedals = [] { panel<HLHireTenDiaKnights>().DiaHireBtnTapped(); };
    const auto left = screen.iconButton("replaceBtn", "Icons/replace", replace, "ReplaceStart");
    // The lock sits on the button's own node and is told which feature it stands for.
    left.at(Anchor::BottomLeft, inset).node().add<HLSingleLock>(Feature::Replace);
    const auto right = screen.iconButton("diaHeroHireBtn", "Icons/medal", hireForMedals, "MedalHireEntry");
    right.at(Anchor::BottomRight, {-inset.x, inset.y}).node().add<HLSingleLock>(Feature::MedalHire);
}

}  // namespace

void HLLeague::build(Node& root) {
    const ui::Box screen = ui::Box(root).fill().solid();
    screen.image("hall", "Guild/hall").fill().cover();
    // Added after the hall's picture and before the figures, which puts the motes between the two.
    addMotes(screen, {700, 1000});

    // Captures by reference, which is fine only because it is called within build. The tap actions
    // outlive build and capture just this.
    const auto entry = [&](std::string name, Sprite keeper, Sprite icon, Vec2 foot, std::string_view key,
                           Action onTap) {
        // Added before the landmark so that the figure stands on its shadow.
        screen.image("shadow", "Home/shadow").offset(foot).scaled(1.6F);
        const Landmark landmark = addLandmark(screen, {std::move(name), keeper, foot, key, std::move(onTap)});
        landmark.plate.minWidth(190).padding({52, 10, 16, 10}).pivot({0.5F, 1.15F});
        // The sign is built as a button but has no action; with input off it does not catch taps
        // meant for the entry.
        landmark.plate.iconButton("sign", icon, {}).size(66).centredOn(Anchor::Left, {12, 0}).node().takesInput = false;
        return landmark.button;
    };
    congressBtn = entry("congressBtn", "Figures/speaker2", "Icons/council", {-226, -50}, "GuildCouncil",
                        [this] { congressBtnTapped(); });
    hireBtn = entry("hireBtn", "Figures/speaker1", "Icons/hire", {10, -90}, "GuildHire", [this] { hireBtnTapped(); });
    upgradeBtn =
        entry("upgradeBtn", "Figures/speaker6", "Icons/home", {242, -50}, "Deco", [this] { upgradeBtnTapped(); });
    trainBtn =
        entry("trainBtn", "Figures/speaker4", "Icons/train", {-226, -420}, "GuildTrain", [this] { trainBtnTapped(); });
    knightBtn = entry("knightBtn", "Figures/speaker3", "Icons/knight", {10, -460}, "GuildKnights",
                      [this] { knightBtnTapped(); });
    bagBtn = entry("bagBtn", "Figures/speaker7", "Icons/bag", {242, -420}, "GuildBag", [this] { bagBtnTapped(); });

    // Kept as a field because showEmployers asks this badge directly to check itself.
    redDotCongress = plateOf(*congressBtn).add<HLRedDotCongress>();
    redDotDeco = plateOf(*upgradeBtn).add<HLRedDotDeco>();
    redDotTrain = plateOf(*trainBtn).add<HLReddotTrain>();

    addKnightServices(screen);

    const ui::Box hint = screen.row().on(Surface::Parchment).width(560).at(Anchor::Centre, {0, 232}).into(HintParent);
    hint.icon("Icons/info", 48);
    hintText = hint.text("hint").fontSize(24).left().grow();
    closeBtn = addScreenHeader(screen, "GuildHall", [this] { closeBtnTapped(); });
}

Routine HLLeague::IEshowCloseBtn() {
    // Only the showing is done here; the routine does not hide the button first.
    co_await seconds(0.5F);
    closeBtn->setActive(true);
}

void HLLeague::checkShowHint() {
    constexpr int lastBeginnerFloor = 60;
    // All three must hold: the decoration tutorial's setting is 1, the dimension is still 0, and
    // the best floor is 60 or lower.
    const bool beginner = settings().tut_deco == 1 && SDDataManager::GetDimension() == 0 &&
                          SDDataManager::GetMaxPassLevel() <= lastBeginnerFloor;
    HintParent->setActive(beginner);
    // The text is left as it was, since its parent is hidden.
    if (!beginner) return;
    const auto chance = [](int percent) { return world().random().range(0, 100) < percent; };
    // The later draw overrides the earlier one, so hint 3 wins if both succeed. Taken as percents,
    // hint 3 comes about 10 times in 100, hint 2 about 36 (40 of the remaining 90) and hint 1
    // about 54.
    int hint = 1;
    if (chance(40)) hint = 2;
    if (chance(10)) hint = 3;
    hintText->setText(T(cat("GuildHint", hint)));
}

void HLLeague::showEmployers() {
    hideBadge<HLRedDotHire>();
    checkBadge<HLRedDotAchievement>();
    redDotCongress->CheckRedDot();
}

void HLLeague::closeBtnTapped() {
    // The hall's own badge is worked out again on leaving, after whatever was done in the panels.
    checkBadge<HLRedDotLeague>();
    hide();
}

void HLLeague::hireBtnTapped() {
    // The report keys are separate from the button names and the text keys, so renaming a button
    // does not change what is reported.
    reportClick("Hire");
    hirePanel->show();
    hirePanel->initHirePanel();
}

void HLLeague::congressBtnTapped() {
    reportClick("Coucil");
    congressPanel->show();
    congressPanel->initCongressPanel();
    // Runs once the panel is shown and filled.
    congressPanel->checkFirstTimeReborn();
}

void HLLeague::knightBtnTapped() {
    reportClick("KnightsManage");
    knightManagePanel->show();
    // The decoration panel makes the same call when it closes back to the knights.
    knightManagePanel->knightsInit(true);
    knightManagePanel->resetScollViewPosition();
}

void HLLeague::bagBtnTapped() {
    reportClick("Bag");
    bagPanel->open();
}

void HLLeague::trainBtnTapped() {
    reportClick("Train");
    trainPanel->show();
    trainPanel->tap1BtnTapped();
}

void HLLeague::upgradeBtnTapped() {
    reportClick("Decoration");
    decorationPanel->show();
    // Reads the castle's level, against which the panel notices level-ups and caps buildings, so
    // it must precede any tap there.
    decorationPanel->initDecoration();
    decorationPanel->resetScollViewPosition();
}

}  // namespace game
