/*
 * Writes the spotlight lists of the tutorials, in which each step pairs a way to find its control
 * with a hint key and may carry actions. build() fills the lists and looks up no control; the
 * finders run later, when the overlay reaches their step. Many lists of a chain end in a link to
 * the director, which plays a dialog and starts the next list. startTutorial() starts a single
 * list without the director.
 */
#include "quests/views/tutorial/tuts_manager.h"

#include "battle/views/select/level_select.h"
#include "forge/views/forging/forge_panel.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/train_panel.h"
#include "hiring/views/hire/hire_panel.h"
#include "home/views/field/field_panel.h"
#include "home/views/field/house_panel.h"
#include "home/views/guild/decoration_panel.h"
#include "home/views/guild/league.h"
#include "home/views/kingdom/share_panel.h"
#include "home/views/mines/dispatch_panel.h"
#include "home/views/reborn_store/elf_store_panel.h"
#include "home/views/scene/home_scene.h"
#include "inventory/views/cells/single_item.h"
#include "knights/views/lists/heroes_select.h"
#include "quests/rules/tutorial_gifts.h"
#include "quests/views/rewards/sign_up_panel.h"
#include "quests/views/tutorial/guide_steps.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

using Director = HLTutsController;

// These are functions that make finders: home("fieldBtn") only makes one, while a second pair of
// brackets, as in home(name)(), looks the control up at once.
constexpr auto home = control<SDHomeScene>;
constexpr auto hall = control<HLLeague>;
constexpr auto board = control<HLHirePanel>;
constexpr auto buildings = control<HLDecorationPanel>;
constexpr auto growth = control<HLKnightsUpPanel>;
constexpr auto selector = control<SDHeroesSelect>;
constexpr auto levels = control<SDLevelSelect>;
constexpr auto forge = control<HLForgePanel>;
constexpr auto rebornStore = control<HLElfStorePanel>;

/// The daily sign-in opens by itself on coming home, and would hide the grounds.
void closeSignUp() {
    if (const auto* signUp = shownPanel<HLSignUpPanel>()) signUp->hide();
}

/// Brings a building of the home grounds into view.
Action showLandmark(std::string name) {
    return [name = std::move(name)] {
        closeSignUp();
        // findControl() scrolls only vertical lists by itself, so the move sideways is made here.
        // A name that is not found has been reported by then, and nothing moves.
        if (const Node* landmark = home(name)()) glideTo(*landmark, 0.6F);
    };
}

// Serves as a finder itself, so the candidate is chosen when the step comes up. For candidate 2
// the path is employer2/employerBtn.
Node* strongestCandidateButton() {
    return board(cat("employer", tutorial::strongestCandidate(), "/employerBtn"))();
}

/// The chain may be a replay, and then the first buildings are as high as the guild's level allows.
Node* lowestBuildingButton() {
    const Node* list = buildings("buildings")();
    if (!list) return nullptr;
    // lowestBuilding() is the row's index here and a BuildingType in payForBuilding(), so the rows
    // must stand in the order of that enum. A row named row1 would hold row1UpgradeBtn.
    const Node& row = list->get<ScrollView>()->content().child(tutorial::lowestBuilding());
    return findControl(&row, row.name + "UpgradeBtn");
}

/// The player may own better knights already, from the store, and none of those must be used up.
Node* mentorCell() {
    for (const SDSingleItem* cell : panel<SDHeroesSelect>().node().getAllInChildren<SDSingleItem>()) {
        // The cell is recognised by its item and then looked up again by name, since that second
        // lookup scrolls it into sight. This needs cell names that are distinct within the panel.
        if (cell->itemId == tutorial::mentorId()) return selector(cell->node().name)();
    }
    return nullptr;
}

// Runs before the step looks for its button. The panel is set up again after the top-up, so that
// it is drawn with the new gold.
void payForBuilding() {
    const auto building = static_cast<SDConstants::BuildingType>(tutorial::lowestBuilding());
    tutorial::topUpGold(HLDecorationPanel::getUpgradePriceByLv(SDDataManager::getDecoLv(building)));
    panel<HLDecorationPanel>().initDecoration();
}

void payForTraining() {
    HLTrainPanel& training = *panel<HLKnightsUpPanel>().trainPanel;
    // The price is read when the start step comes up, which is after the mentor has been picked.
    tutorial::topUpGold(training.trainPrice);
    training.refreshTrainNumAndExp();
}

}  // namespace

SLTutsManager& SLTutsManager::Instance() {
    return panel<SLTutsManager>();
}

void startTutorial(SLTutManager SLTutsManager::* list) {
    panel<SLPopoutIntro>().StartTut(SLTutsManager::Instance().*list);
}

void SLTutsManager::build(Node& /*root*/) {
    writeFirstBattle();
    writeGuildTour();
    writeAltar();
    writeLaterChains();
    writeFirstVisits();
}

void SLTutsManager::writeFirstBattle() {
    // The link runs before the button's own click. The next list starts only after a dialog and a
    // pause, which leaves time for the click to open the hall.
    tut_hire_part1.events = {tapOn(home("leagueBtn"), "GuideGuild").then(&Director::showDiaHirePart2)};
    tut_hire_part2.events = {tapOn(hall("hireBtn"), "GuideHire").then(&Director::showDiaHirePart3)};
    tut_hire_part3.events = {
        tapOn(strongestCandidateButton, "GuideCandidate"),
        tapOn(board("employerDetailPanel/hireBtn"), "GuideHireKnight"),
        tapOn(board("closeBtn"), "GuideLeaveBoard"),
        tapOn(hall("closeBtn"), "GuideLeaveHall").then(&Director::showDiaStartGame),
    };
    // findLevel1Btn() fills the target of the last step by its index, 2, so a step added or moved
    // here has to be matched there.
    tut_start_game.events = {
        tapOn(home("gameStartBtn"), "GuideBattle"),
        tapOn(levels("autoChooseBtn"), "GuideSeat").then(&Director::findLevel1Btn),
        tapOn({}, "GuideFirstFloor"),
    };
}

void SLTutsManager::writeGuildTour() {
    tut_deco_part1.events = {
        tapOn(home("leagueBtn"), "GuideBackToGuild"),
        tapOn(hall("upgradeBtn"), "GuideBuildings").then(&Director::showDiaDecoPart2),
    };
    tut_deco_part2.events = {
        tapOn(lowestBuildingButton, "GuideBuild").before(payForBuilding),
        pointAt(buildings("castleExp"), "GuideGuildLevel"),
        tapOn(buildings("closeBtn"), "GuideLeaveBuildings").then(&Director::showDiaDecoPart3),
    };
    tut_train_part1.events = {tapOn(hall("trainBtn"), "GuideTrain").then(&Director::showDiaTrain1)};
    tut_train_part2.events = {
        tapOn(growth("trainPanel/knightSlot"), "GuidePupil"),
        tapOn(selector("cell0"), "GuidePickPupil").then(&Director::showDiaTrain2),
    };
    // The mentor is enlisted before the slot is tapped, so that the selector can list that knight
    // when it opens. No link ends this list: showDiaTrain3(), called after every training, carries
    // the chain on.
    tut_train_part3.events = {
        tapOn(growth("trainPanel/slot0/addBtn"), "GuideMentor").before(tutorial::enlistMentor),
        tapOn(mentorCell, "GuidePickMentor"),
        tapOn(growth("trainPanel/startBtn"), "GuideStartTraining").before(payForTraining),
    };
    tut_target.events = {
        tapOn(growth("closeBtn"), "GuideLeaveTraining"),
        tapOn(hall("closeBtn"), "GuideLeaveHall"),
        pointAt(control<SLPlayerInfoController>("targetBtn"), "GuideQuests"),
        pointAt(home("mainTargetBtn"), "GuideMainTarget").then(&Director::showDiaTarget),
    };
}

/// No chain leads here.
void SLTutsManager::writeAltar() {
    tut_altar_part1.events = {
        tapOn(growth("starUpTab"), "GuideStarUpTab").then(&Director::sendPlayerAltarMaterial),
    };
    // No link leads on from here; showAltarTutPart3() starts the third part.
    tut_altar_part2.events = {
        tapOn(growth("starUpPanel/knightSlot"), "GuideStarUpKnight"),
        tapOn(selector("cell0"), "GuidePickPupil"),
        tapOn(growth("starUpPanel/startBtn"), "GuideStarUp"),
    };
    tut_altar_part3.events = {pointAt(growth("closeBtn"), "GuideStarUpDone")};
}

void SLTutsManager::writeLaterChains() {
    tut_house_part1.events = {tapOn(home("fieldBtn"), "GuideField").then(&Director::showTutHousePart2)};
    // This list also ends without a link, and showDiaHut() leads on to the third part.
    tut_house_part2.events = {tapOn(control<HLFieldPanel>("hutBtn"), "GuideHut")};
    // hutTutEnd() runs on the tap but ahead of the button's click, and its change to the count
    // relies on that order.
    tut_house_part3.events = {
        pointAt(control<HutDoor>("entries"), "GuideHutEntries"),
        tapOn(control<HutDoor>("enterBtn"), "GuideHutEnter").then(&Director::hutTutEnd),
    };
    // The glide takes 0.6 seconds and begins before the lookup, so slowly() gives the door time to
    // come to rest.
    tut_reborn.events = {
        tapOn(home("rebornDoor/activeBtn"), "GuideRebornDoor")
            .before(showLandmark("rebornDoor"))
            .slowly()
            .then(&Director::showDiaRebornPart2),
    };
    tut_dimension_boss.events = {
        pointAt(home("dimensionBoss/bossBtn"), "GuideDimensionBoss").before(showLandmark("dimensionBoss")).slowly(),
    };
    tut_relic_store.events = {tapOn(home("elfStoneStore"), "GuideRelicStore").before(closeSignUp)};
}

// The steps here are made with pointAt(), so the player moves on with the continue button and need
// not use the controls shown.
void SLTutsManager::writeFirstVisits() {
    tut_share.events = {
        pointAt(control<HLSharePanel>("progress"), "GuideKingdomLevel"),
        pointAt(control<HLSharePanel>("shareButtons"), "GuideShare"),
    };
    tut_selectChapter.events = {pointAt(levels("chapterSelectBtn"), "GuideChapters")};
    tut_forge.events = {
        pointAt(forge("forgePage/types"), "GuideForgeKinds"),
        pointAt(forge("recipe/material1"), "GuideForgeRecipe"),
        pointAt(forge("forgePage/exp"), "GuideForgeLevel"),
    };
    tut_refine.events = {
        pointAt(forge("equipMain"), "GuideRefineMain"),
        pointAt(forge("refinePage/autoAddBtn"), "GuideRefineFill"),
        pointAt(forge("refinePage/startForgeBtn"), "GuideRefineStart"),
    };
    // The panel's name is part of the path because the training and star-up panels have a
    // knightSlot too.
    tut_promote.events = {
        pointAt(growth("promotePanel/knightSlot"), "GuidePromoteKnight"),
        pointAt(growth("promotePanel/startBtn"), "GuidePromoteStart"),
    };
    tut_jobs.events = {
        pointAt(control<HLDispatchPanel>("woodMission"), "GuideMines"),
        pointAt(control<HLDispatchPanel>("exchangeBtn"), "GuideExchange"),
    };
    tut_cross_tip.events = {
        pointAt(rebornStore("relic0"), "GuideRelics"),
        pointAt(rebornStore("bonuses"), "GuideRelicBonuses"),
    };
    tut_dimension_altar.events = {
        pointAt(rebornStore("statue0"), "GuideGreatStatue"),
        pointAt(rebornStore("statue1"), "GuideSmallStatues"),
    };
}

}  // namespace game
