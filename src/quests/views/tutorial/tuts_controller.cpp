/*
 * Decides at a home start which tutorial chain is due, and plays its dialogs and spotlight lists
 * in turn. start() calls checkTutDialoge(), which reads the stored flags and begins at most one
 * chain. From there a dialog ends by starting a list, and a step of that list calls the next
 * public method, which plays the next dialog. tell() and after() carry these hand-overs: the first
 * clears the dialog layer, the second blocks taps during the pause. Other panels call in directly
 * for first visits.
 */
#include "quests/views/tutorial/tuts_controller.h"

#include "battle/views/select/level_select.h"
#include "battle/views/select/reactive_door.h"
#include "data/rules/player_time.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/star_up_panel.h"
#include "home/rules/kingdom.h"
#include "home/rules/progress.h"
#include "home/views/field/field_panel.h"
#include "home/views/guild/league.h"
#include "home/views/scene/home_scene.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/roster.h"
#include "quests/rules/quest_sheet.h"
#include "quests/views/badges/red_dot.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "quests/views/targets/main_target.h"
#include "quests/views/tutorial/guide_steps.h"
#include "quests/views/tutorial/tuts_manager.h"
#include "store/views/merchant/store_panel.h"

namespace game {
namespace {

constexpr int houseKingdomLevel = 4;
constexpr int rebirthFloor = 100;
constexpr int endingDimension = 9;
constexpr int endingFloor = 1000;

void setAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    for (const Ref<Node>& node : nodes) node->setActive(active);
}

/// The keepers of the guild hall whom the opening chains do not visit.
void setBystandersAlpha(float alpha) {
    const HLLeague& hall = panel<HLLeague>();
    const std::array leagueHideCg{hall.hireBtn, hall.congressBtn, hall.knightBtn, hall.bagBtn};
    for (const Ref<Node>& keeper : leagueHideCg) keeper->alpha = alpha;
}

void refreshMainTarget() {
    auto* mainTarget = findPanel<HLMainTarget>();
    if (!mainTarget) return;
    mainTarget->setActive(true);
    mainTarget->initMainTarget(false);
}

}  // namespace

void addTutorialToHome(SDHomeScene& home) {
    // As a child of the home it starts after it, and so sees what the home's own start has decided.
    HLTutsController& director = *ui::Box(home.node()).add<HLTutsController>("tutorial").fill();
    director.homeScene = home;
    director.transformsHideHire = {home.gameStartBtn};
    director.transformsHideDeco = {home.gameStartBtn, home.kingdomBtn};
    director.transformsHideTarget = {home.gameStartBtn, home.kingdomBtn, home.mainTargetPlace};
    director.transformsHideAll = home.sideEntries;
    // The full list must contain what each stage shows, because refreshTransformsShowState() hides
    // by this list and then shows the stage's own. The Hire and Deco nodes are among the Target
    // ones, so this copy covers all three.
    std::ranges::copy(director.transformsHideTarget, std::back_inserter(director.transformsHideAll));
}

void HLTutsController::build(Node& root) {
    blockImg = ui::Box(root).blocker();
}

// The order of the tests is the order of precedence, and a home start takes a single branch. Past
// the opening chains, a player with kingdom level 4, best floor 120 in dimension 0 and neither
// mark set gets the hut chain now, and the rebirth chain at a later home start.
void HLTutsController::checkTutDialoge() {
    if (!homeScene) return;
    const int dimension = SDDataManager::GetDimension();
    const int bestFloor = SDDataManager::GetMaxPassLevel();
    if (settings().tut_hire == 0) {
        settings().show7Days0524 = true;
        settings().enablePush = true;
        checkVersion();
        refreshTransformsShowState(Stage::Hire);
        showDiaHirePart1();
    } else if (settings().tut_start_game == 0) {
        refreshTransformsShowState(Stage::Hire);
        showDiaStartGame();
    } else if (settings().tut_deco == 0) {
        refreshTransformsShowState(Stage::Deco);
        showDiaDecoPart1();
    } else if (kingdom::shownLevel() >= houseKingdomLevel && settings().tut_house == 0) {
        // While showPopoutHome is set this branch is still taken, so the hut chain waits and the
        // chains below are not tried either.
        if (!gameManager().showPopoutHome) startRoutine(IEShowTutHousePart1());
    } else if (dimension == 0 && bestFloor >= rebirthFloor && settings().tut_reborn == 0) {
        showDiaRebornPart1();
    } else if (dimension >= endingDimension && bestFloor >= endingFloor && settings().tut_ending == 0) {
        // Stored before the dialog plays, so the ending is not repeated even if it is cut off.
        settings().tut_ending = 1;
        showDiaEnding();
    }
}

/// A new player is owed nothing for older versions.
void HLTutsController::checkVersion() {
    settings().PlayerVersion = SDDataManager::getCurrVersion();
    settings().veskarNewVersion = true;
    settings().allNewVersion = true;
}

// Hides first and shows second, since the stage lists overlap the full one and the other order
// would hide their nodes again. In Deco the start and kingdom buttons come back, while the main
// target's place and the side entries stay hidden. Hire and ShowAll leave the keepers' alpha
// alone, so the 0.3 set in Deco lasts until Target.
void HLTutsController::refreshTransformsShowState(Stage stage) const {
    constexpr float dimmed = 0.3F;
    setAllActive(transformsHideAll, stage == Stage::ShowAll);
    if (stage == Stage::Hire) {
        setAllActive(transformsHideHire, true);
    } else if (stage == Stage::Deco) {
        setAllActive(transformsHideDeco, true);
        setBystandersAlpha(dimmed);
    } else if (stage == Stage::Target) {
        setAllActive(transformsHideTarget, true);
        setBystandersAlpha(1);
    }
}

// The layer is hidden before next runs, as next may play another dialog, whose layer would
// otherwise be hidden at once.
void HLTutsController::tell(const Script& script, std::string name, Action next) {
    playDialog(script, std::move(name), [this, next = std::move(next)] {
        uiController->HideDialogLayer();
        if (next) next();
    });
}

// The list is held by reference until the dialog and the pause are over, so it must outlive both.
// The lists passed here are members of tutsManager.
void HLTutsController::tellThenGuide(const Script& script, std::string name, const SLTutManager& list) {
    tell(script, std::move(name), [this, &list] { after(TIME, [this, &list] { popoutIntro->StartTut(list); }); });
}

void HLTutsController::after(float pause, Action next) {
    blockImg->setActive(true);
    callAfter(pause, [this, next = std::move(next)] {
        // Taps are freed before next runs, because next may call after() again, as
        // showTutHousePart2() does. Freeing them afterwards would lift the block of that second
        // pause.
        blockImg->setActive(false);
        next();
    });
}

// Hiring, and the first battle

void HLTutsController::showDiaHirePart1() {
    storePanel->refreshGoods();
    tellThenGuide(dialogsManager->dialogs_hire_part1, "dialogs_hire_part1", tutsManager->tut_hire_part1);
}

void HLTutsController::showDiaHirePart2() {
    tellThenGuide(dialogsManager->dialogs_hire_part2, "dialogs_hire_part2", tutsManager->tut_hire_part2);
}

void HLTutsController::showDiaHirePart3() {
    tellThenGuide(dialogsManager->dialogs_hire_part3, "dialogs_hire_part3", tutsManager->tut_hire_part3);
}

void HLTutsController::showDiaStartGame() {
    tell(dialogsManager->dialogs_game_start, "dialogs_game_start", [this] {
        after(TIME, [this] {
            // Marked as the list starts, not when it ends. With tut_hire already set, leaving
            // during the dialog brings it back at the next home start, but leaving during the list
            // does not.
            settings().tut_start_game = 1;
            popoutIntro->StartTut(tutsManager->tut_start_game);
        });
    });
}

// The last step of tut_start_game is written without a finder, so its target is put in here, when
// the step before it is tapped. floorStep is the index of that last step in a list of three, and
// must follow any change in their order. The level panel must already hold at least levelNum
// items, since at() throws beyond the end.
void HLTutsController::findLevel1Btn() {
    constexpr int floorStep = 2;
    const Node& levelContent = *panel<SDLevelSelect>().content;
    const auto items = levelContent.getAllInChildren<HLSingleLevelItem>(Search::All);
    Node& spot = items.at(SDLevelSelect::levelNum - 1)->node().child(0);
    tutsManager->tut_start_game.events.at(floorStep).positionTransform = spot;
    // The overlay plays a copy of the list.
    if (std::ssize(popoutIntro->currentEvents) > floorStep) {
        popoutIntro->currentEvents[floorStep].positionTransform = spot;
    }
}

// Building, training and the first targets

void HLTutsController::showDiaDecoPart1() {
    if (settings().tut_deco == 1) return;
    tellThenGuide(dialogsManager->dialogs_deco_part1, "dialogs_deco_part1", tutsManager->tut_deco_part1);
}

void HLTutsController::showDiaDecoPart2() {
    tellThenGuide(dialogsManager->dialogs_deco_part2, "dialogs_deco_part2", tutsManager->tut_deco_part2);
}

// The quests are accepted first, so that the red dot and the guide sign are worked out with them
// in place.
void HLTutsController::showDiaDecoPart3() {
    addNewPlayerTagets();
    if (const Ref<HLBasicRedDotController> targetRedDot = topBar()->redDotTarget) targetRedDot->CheckRedDot();
    homeScene->checkGuideActiveSignState();
    tell(dialogsManager->dialogs_deco_part3, "dialogs_deco_part3", [this] {
        // Only the first call on this director goes on to the training list. The flag is not
        // stored, so the director of a new home scene can play it again.
        if (std::exchange(isProccessingNewTarget, true)) return;
        after(TIME, [this] { popoutIntro->StartTut(tutsManager->tut_train_part1); });
    });
}

void HLTutsController::addNewPlayerTagets() {
    constexpr int guideQuests = 5;
    constexpr int firstSlot = 3;
    constexpr int firstQuest = 11001;
    refreshMainTarget();
    // Pairs slot 3 with quest 11001, slot 4 with 11002, and so on up to slot 7 with 11005.
    for (int quest = 0; quest < guideQuests; ++quest) acceptQuest(firstSlot + quest, firstQuest + quest);
}

void HLTutsController::showDiaTrain1() {
    refreshTransformsShowState(Stage::ShowAll);
    tellThenGuide(dialogsManager->dialogs_train1, "dialogs_train1", tutsManager->tut_train_part2);
}

void HLTutsController::showDiaTrain2() {
    tellThenGuide(dialogsManager->dialogs_train2, "dialogs_train2", tutsManager->tut_train_part3);
}

void HLTutsController::showDiaTrain3() {
    if (settings().tut_deco == 1) return;
    tell(dialogsManager->dialogs_train3, "dialogs_train3", [this] {
        refreshTransformsShowState(Stage::Target);
        after(TIME, [this] {
            // Until this is stored, a home start begins again at showDiaDecoPart1(), even if the
            // training itself is done.
            settings().tut_deco = 1;
            refreshMainTarget();
            popoutIntro->StartTut(tutsManager->tut_target);
        });
    });
}

void HLTutsController::showDiaTarget() {
    tell(dialogsManager->dialogs_target, "dialogs_target", [this] {
        refreshTransformsShowState(Stage::ShowAll);
        glide(*homeScene->homeSceneScrollRect, {0, 0}, 0.3F);
    });
}

void HLTutsController::sendPlayerAltarMaterial() {
    struct Gift {
        int stars;
        int badgeId;
        int count;
    };
    // The lv of the first owned knight picks the gift: 1 brings 20 of 10021, 2 brings 80 of 10022,
    // and another value brings none. The player must own a knight, as element 0 is read. tut_altar
    // is set and part 2 follows whichever case applies.
    for (const Gift gift : {Gift{1, 10021, 20}, Gift{2, 10022, 80}}) {
        if (SDDataManager::GetHeroOwned()[0]->lv != gift.stars) continue;
        SDDataManager::addMaterial(gift.badgeId, gift.count);
        panel<HLKnightsUpPanel>().starUpPanel->setupBadgeByCurrStarNum(gift.stars);
    }
    settings().tut_altar = 1;
    after(0.5F, [this] { popoutIntro->StartTut(tutsManager->tut_altar_part2); });
}

void HLTutsController::showAltarTutPart3() {
    if (settings().tut_deco == 0) popoutIntro->StartTut(tutsManager->tut_altar_part3);
}

// The hut

Routine HLTutsController::IEShowTutHousePart1() {
    constexpr Vec2 roadToTheField{1030, 0};
    constexpr float glideTime = 0.7F;
    glide(*homeScene->homeSceneScrollRect, roadToTheField, glideTime);
    // Taps stay blocked for as long as the glide lasts, so none lands on moving grounds and the
    // first step finds its button at rest.
    blockImg->setActive(true);
    co_await seconds(glideTime);
    blockImg->setActive(false);
    popoutIntro->StartTut(tutsManager->tut_house_part1);
}

void HLTutsController::showTutHousePart2() {
    constexpr float glideTime = 0.5F;
    // The step's event comes before the click that opens the map and resets its view.
    after(0, [this] {
        glideTo(*panel<HLFieldPanel>().hutBtn, glideTime);
        after(glideTime, [this] {
            popoutIntro->StartTut(tutsManager->tut_house_part2);
            // From here a home start no longer offers the hut chain. Part 3 does not depend on
            // this flag, as showDiaHut() starts it.
            settings().tut_house = 1;
        });
    });
}

void HLTutsController::showDiaHut() {
    tell(dialogsManager->dialogs_hut, "dialogs_hut", [this] { showTutHousePart3(); });
}

void HLTutsController::showTutHousePart3() {
    popoutIntro->StartTut(tutsManager->tut_house_part3);
}

/// It runs before the entry is counted, so the count may dip below zero.
void HLTutsController::hutTutEnd() {
    // A count of 0 goes to -1 and the entry brings it back to 0, so the guided visit leaves the
    // count as it was.
    settings().EnterTimeHUT -= 1;
}

// Later lives

void HLTutsController::showDiaRebornPart1() {
    tell(dialogsManager->dialogs_pass100_part1, "dialogs_pass100_part1", [this] {
        // The door is made active before the spotlight starts, because the step looks for
        // rebornDoor/activeBtn among showing nodes only.
        homeScene->reactiveDoor->isDoorActive = true;
        homeScene->reactiveDoor->refreshDoorState();
        after(TIME, [this] { popoutIntro->StartTut(tutsManager->tut_reborn); });
    });
}

void HLTutsController::showDiaRebornPart2() {
    // Runs as the door is tapped. With the mark stored ahead of the dialog, a dialog cut off here
    // is not repeated; leaving before the tap brings the chain back while the dimension is still
    // 0.
    settings().tut_reborn = 1;
    tell(dialogsManager->dialogs_pass100_part2, "dialogs_pass100_part2");
}

void HLTutsController::showDiaRebornFirstTimeEnterCongress() {
    tell(dialogsManager->dialogs_rebornEnterCongress, "dialogs_rebornEnterCongress");
}

void HLTutsController::showDiaEnding() {
    tell(dialogsManager->dialogs_9reborn_ending, "dialogs_9reborn_ending");
}

// First visits

void HLTutsController::showDiaMountain() {
    tell(dialogsManager->dialogs_mountain, "dialogs_mountain");
}

void HLTutsController::showDiaAltar() {
    tell(dialogsManager->dialogs_altar, "dialogs_altar");
}

void HLTutsController::showTutField() {
    tell(dialogsManager->dialogs_field, "dialogs_field");
}

void HLTutsController::showTutWake() {
    tell(dialogsManager->dialogs_wake, "dialogs_wake");
}

void HLTutsController::showTutSpecialItem() {
    tell(dialogsManager->dialogs_special_item, "dialogs_special_item");
}

void HLTutsController::showTutSkillTemple() {
    tell(dialogsManager->dialogs_skilltemple, "dialogs_skilltemple");
}

void HLTutsController::showTutRefine() {
    tellThenGuide(dialogsManager->dialogs_refine, "dialogs_refine", tutsManager->tut_refine);
}

void HLTutsController::showTutPromote() {
    tellThenGuide(dialogsManager->dialogs_promote, "dialogs_promote", tutsManager->tut_promote);
}

void HLTutsController::showTutDimensionAltar() {
    tellThenGuide(dialogsManager->dialogs_dimension_altar, "dialogs_dimension_altar", tutsManager->tut_dimension_altar);
}

void HLTutsController::showTutShare() {
    // No dialog or pause comes first: the list is started within the caller's own call, so the
    // caller's panel should already be showing.
    popoutIntro->StartTut(tutsManager->tut_share);
}

void HLTutsController::showTutDimensionBoss() {
    popoutIntro->StartTut(tutsManager->tut_dimension_boss);
}

void HLTutsController::showTutSelectChapter() {
    popoutIntro->StartTut(tutsManager->tut_selectChapter);
}

}  // namespace game
