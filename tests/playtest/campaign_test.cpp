#include <gmock/gmock.h>

#include "data/rules/data_manager.h"
#include "engine/engine.h"
#include "home/rules/currencies.h"
#include "playtest/campaign/errands.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using namespace game;

// A win is walked in tests/play/campaign-late-game.play.
TEST(CampaignDimensionBoss, ALossBeginsTheNextLifeWhoseElfStonesMakeTheTeamStronger) {
    Driver game({.options = {.language = "en"}});
    game.play(R"(include steps/settled-home.play
        set settings isAutoBattle true
        set playerData dimension 4
        set playerData maxPassLevel 500
        set playerData newBestLevel 500
        knight 0 5
        scene HomeScene)");
    campaign::Hands hands(game);
    campaign::reincarnate(hands);
    EXPECT_EQ(player().dimension, 4) << "the boss comes first";

    campaign::challengeDimensionBoss(hands);
    EXPECT_EQ(player().unlockedChapter, 0);
    EXPECT_EQ(player().dimension, 5);
    EXPECT_EQ(player().maxPassLevel, 1);
    EXPECT_GT(SDDataManager::getElfStoneNum(), Number::Zero);
    // The sixth life begins at home, with the crossing announced and answered.
    EXPECT_EQ(world().scenes().activeName(), "HomeScene");
    EXPECT_NO_THROW(hands.goHome());
}

}  // namespace
}  // namespace playtest
