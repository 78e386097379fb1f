#include <gtest/gtest.h>

#include "frame/views/spotlight/popout_intro.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "playtest/knights.h"
#include "playtest/tutorials.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/tutorial/tuts_controller.h"
#include "quests/views/tutorial/tuts_manager.h"

namespace game {
namespace {

using playtest::Driver;
using playtest::Guidance;

constexpr int guideQuests = 5;
/// The first visit that brings the refining tutorial.
constexpr int refineVisit = 4;

/// Does the one thing that the opening asks for next: a whole dialog, a spotlight, the way home from the battle, or
/// the training's result. False when the player is left free.
bool obey(Driver& game) {
    const Guidance guidance = playtest::awaitGuidance(game, 3);
    if (guidance == Guidance::Dialog) {
        playtest::readDialog(game);
    } else if (guidance == Guidance::Spotlight) {
        playtest::followSpotlight(game);
    } else if (game.shows({"fightBtn"})) {
        game.jumpToScene("HomeScene");
    } else if (game.shows({"okayButton"})) {
        game.tap({"okayButton"});
    } else {
        return false;
    }
    return true;
}

void finishOpening(Driver& game) {
    while (obey(game)) continue;
}

/// The parameter is the number of things done before the restart.
class OpeningRestartTest : public testing::TestWithParam<int> {};
constexpr int openingLength = 37;

TEST_P(OpeningRestartTest, LeavesAGameThatGoesOn) {
    Driver game({.options = {.language = "en"}});
    game.jumpToScene("HomeScene");
    for (int done = 0; done < GetParam(); ++done) ASSERT_TRUE(obey(game));
    if (GetParam() == openingLength) ASSERT_FALSE(obey(game));
    game.restart();
    game.jumpToScene("HomeScene");
    finishOpening(game);

    EXPECT_EQ(settings().tut_deco, 1);
    EXPECT_EQ(player().targets.size(), guideQuests);
    game.play("expect mainTargetBtn\n expect signUpBtn\n tap gameStartBtn\n tap autoChooseBtn\n tap block1");
    game.play("until GameScene/topBar");
}

INSTANTIATE_TEST_SUITE_P(AtEachStep, OpeningRestartTest, testing::Range(1, openingLength + 1));

// Through the opening, each hint leaves in sight what it points at and, for the first hire, the title of the
// candidate's window, which would otherwise lie under it on a phone or a tablet.
TEST(TutorialHints, LeaveTheLitControlAndTheCandidatesTitleInSight) {
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        Driver game({.options = {.language = "en"}, .size = size});
        game.jumpToScene("HomeScene");
        bool sawTheCandidate = false;
        for (int step = 0; step < 100; ++step) {
            if (playtest::awaitGuidance(game, 3) != Guidance::Spotlight) {
                if (obey(game)) continue;
                break;
            }
            const SLPopoutIntro& overlay = panel<SLPopoutIntro>();
            const Rect hint = overlay.hintText->node().parent()->worldRect();
            EXPECT_TRUE(hint.intersect(overlay.maskObject->worldRect()).empty()) << overlay.hintText->text();
            for (const engine::Node* title : game.screen().find({"employerDetailPanel/title"})) {
                if (!title->activeInHierarchy()) continue;
                sawTheCandidate = true;
                EXPECT_TRUE(hint.intersect(title->parent()->worldRect()).empty());
            }
            playtest::followSpotlight(game);
        }
        EXPECT_TRUE(sawTheCandidate);
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

// The forge fills a phone's screen, and the hints of its two tutorials leave in sight its title and both rows of tabs,
// which the player chooses from next, as well as what they point at. The forge's steps and the refine's first have
// their arrow, off the title; on the recipe, where there is room elsewhere, off the tabs too. The recipe's hint also
// leaves in sight the ingredient under the one it speaks of.
TEST(TutorialHints, LeaveTheForgesTitleAndTabsInSight) {
    for (const std::string size : {"720x1280", "1080x2400", "1536x2048"}) {
        SCOPED_TRACE(size);
        Driver game({.options = {.language = "en"}, .size = size});
        playtest::skipTutorials(game);
        std::vector<bool> pointed;
        const auto followSteps = [&game, &pointed] {
            int steps = 0;
            for (; playtest::awaitGuidance(game, 3) == Guidance::Spotlight; ++steps) {
                const SLPopoutIntro& overlay = panel<SLPopoutIntro>();
                const Rect hint = overlay.hintText->node().parent()->worldRect();
                EXPECT_TRUE(hint.intersect(overlay.maskObject->worldRect()).empty()) << overlay.hintText->text();
                // The arrow bobs by a fifth of its length.
                const Rect arrow = overlay.arrow->child(0).worldRect().inset({0, -25});
                pointed.push_back(overlay.arrow->activeInHierarchy() && arrow.max.y > overlay.node().rect().min.y);
                const auto firstIngredient = game.screen().find({"recipe/material1"});
                const bool onTheRecipe = !firstIngredient.empty() && firstIngredient.front()->worldRect().contains(
                                                                         overlay.maskObject->worldPosition());
                for (const char* path : {"HLForgePanel/title", "HLForgePanel/tabs", "HLForgePanel/types"}) {
                    const auto shown = game.screen().find({path});
                    EXPECT_FALSE(shown.empty()) << path;
                    if (shown.empty()) continue;
                    const bool title = std::string_view(path).ends_with("title");
                    const Rect control = title ? shown.front()->parent()->worldRect() : shown.front()->worldRect();
                    EXPECT_TRUE(hint.intersect(control).empty()) << path << ": " << overlay.hintText->text();
                    EXPECT_TRUE(!(title || onTheRecipe) || arrow.intersect(control).empty())
                        << path << ": " << overlay.hintText->text();
                }
                if (onTheRecipe) {
                    const Rect next = game.screen().find({"recipe/material2"}).at(0)->worldRect();
                    EXPECT_TRUE(hint.intersect(next).empty()) << overlay.hintText->text();
                }
                playtest::followSpotlight(game);
            }
            return steps;
        };
        game.play("set playerData kingdomLv 34\n set settings tut_forge 0\n scene HomeScene\n tap forgeBtn");
        EXPECT_EQ(followSteps(), 3);
        settings().newTuts[refineVisit] = false;
        game.play("tap refineTab\n read");
        EXPECT_EQ(followSteps(), 3);
        // Where the hint stands right at the light, as on the refine's later steps on a phone, there is no room for it.
        EXPECT_EQ(std::vector(pointed.begin(), pointed.begin() + 4), std::vector(4, true));
        EXPECT_NO_THROW(game.throwIfProblems());
    }
}

class TutorialTest : public testing::Test {
protected:
    static int seatRecruit(int stars) {
        const int hashcode = playtest::seatKnight(SDConstants::CareerType::Soldier, stars);
        SDDataManager::GetHeroOwnedByHashcode(hashcode)->n_exp = Number(0);
        return hashcode;
    }

    /// From the first battle, with a knight of that many stars.
    void comeHome(int stars) {
        settings().tut_hire = settings().tut_start_game = 1;
        seatRecruit(stars);
        game.jumpToScene("HomeScene");
    }

    Driver game{{.options = {.language = "en"}}};
};

TEST_F(TutorialTest, APlayerWithoutGoldCanBuildAndTrain) {
    SDDataManager::SetCoin(0);
    comeHome(1);
    finishOpening(game);
    EXPECT_EQ(settings().tut_deco, 1);
    EXPECT_EQ(SDDataManager::getDecoLv(SDConstants::BuildingType::Wall), 1);
    ASSERT_EQ(SDDataManager::GetHeroOwned().size(), 1);
    EXPECT_FALSE(SDDataManager::checkIFHeroTeamEmpty());
}

TEST_F(TutorialTest, TheFirstTrainingUsesUpNoKnightThatThePlayerBought) {
    const int bought = seatRecruit(4);
    comeHome(5);
    finishOpening(game);
    EXPECT_EQ(settings().tut_deco, 1);
    EXPECT_EQ(SDDataManager::GetHeroOwned().size(), 2);
    EXPECT_TRUE(SDDataManager::GetHeroOwnedByHashcode(bought));
}

TEST_F(TutorialTest, TheThirdBuildingDialogPlayedAgainAddsNoQuestAndLeavesNoLayer) {
    playtest::skipTutorials(game);
    game.jumpToScene("HomeScene");
    for (const bool first : {true, false}) {
        panel<HLTutsController>().showDiaDecoPart3();
        playtest::readDialog(game);
        game.wait(0.2);
        EXPECT_EQ(shownPanel<SLPopoutIntro>() != nullptr, first);
        panel<SLPopoutIntro>().setActive(false);
    }
    EXPECT_EQ(player().targets.size(), guideQuests);
    game.play("tap gameStartBtn");
}

TEST_F(TutorialTest, TheAltarsGiftPaysForTheNextStar) {
    playtest::skipTutorials(game);
    comeHome(2);
    panel<HLKnightsUpPanel>().show();
    panel<HLKnightsUpPanel>().tap1BtnTapped();
    startTutorial(&SLTutsManager::tut_altar_part1);
    game.play("follow starUpTab\n get settings tut_altar == 1");
    EXPECT_EQ(SDDataManager::getMaterialNum(10022), 80);
    game.play("follow starUpPanel/knightSlot\n follow SDHeroesSelect/cell0\n follow starUpPanel/startBtn");
    EXPECT_EQ(starsOf(*SDDataManager::GetHeroOwned()[0]), 3);
}

}  // namespace
}  // namespace game
