/*
 * Checks what reaches the player and the host from the smaller online services: gift codes, the
 * request for a rating, reminders and the game services. A code is typed into the HLRedeem panel,
 * may be checked against the parameter server, and ends in a gift, a message or a change of
 * developer mode. Much of this depends on the channel, so the tests build the Storefront for a
 * channel or change channelType along the way. Server answers come from a CannedServer, and the
 * calls to the host are recorded and compared.
 */
#include <gmock/gmock.h>

#include "frame/views/popouts/popout_controller.h"
#include "online/rules/external_manager.h"
#include "online/rules/push_manager.h"
#include "online/views/rate_controller.h"
#include "online/views/redeem/redeem_panel.h"
#include "support/canned_server.h"
#include "support/storefront.h"

namespace game {
namespace {

// Runs on the launch settings while the Storefront is being built, so the codes are in place
// before the game starts.
void setCodes(platform::Settings& launch) {
    launch.codes = {.maker = {"maker1", "maker2", "", "maker4", "maker5"},
                    .partner = {"partner1", "partner2", "partner3", "partner4"},
                    .partnerFirst = "first"};
    // The secret that the developer mode test types into the panel.
    launch.standIns.jumpUrl = "open sesame";
}

void redeem(Storefront& game, const std::string& code) {
    HLRedeem& window = panel<HLRedeem>();
    window.inputField->setText(code);
    window.redeemBtnTapped();
    // Leaves time for an answer to arrive before the caller looks at the result.
    game.wait(0.1);
}

// Every code is redeemed twice and the totals must still show one gift: partner2 gives 150 gems,
// 50000 gold and 8 potions, not double that. The channel decides too, as first pays on VESKAR and
// nothing on DOVIVI.
TEST(Redeem, EachCodePaysItsGiftOnce) {
    const struct {
        const char* channel;
        const char* code;
        int gems, gold, potions;
    } cases[] = {
        {"DOVIVI", "maker1", 50, 0, 0},        {"DOVIVI", "maker5", 0, 0, 0},      {"DOVIVI", "first", 0, 0, 0},
        {"DOVIVI", "partner1", 0, 10000, 10},  {"DOVIVI", "partner3", 0, 0, 0},    {"DOVIVI", "", 0, 0, 0},
        {"DOVIVI", "partner2", 150, 50000, 8}, {"DOVIVI", "test300", 300, 0, 0},   {"VESKAR", "maker1", 0, 0, 0},
        {"VESKAR", "maker2", 0, 0, 0},         {"VESKAR", "first", 188, 88888, 8},
    };
    for (const auto& gift : cases) {
        SCOPED_TRACE(cat(gift.channel, " ", gift.code));
        Storefront game(gift.channel, setCodes);
        // Gold is compared with what the player held before, whereas gems and potions are expected
        // to start at zero.
        const Number gold = SDDataManager::GetCoin();
        redeem(game, gift.code);
        redeem(game, gift.code);
        EXPECT_EQ(player().gem, gift.gems);
        EXPECT_EQ(SDDataManager::GetCoin(), gold + gift.gold);
        EXPECT_EQ(potionsOwned(), gift.potions);
    }
}

// The gift is all or nothing: without room for its potions it pays no gems either and the code
// isn't used up. One more unlocked place lets the same code pay.
TEST(Redeem, FullPotionBagLeavesTheCodeGood) {
    Storefront game("DOVIVI", setCodes);
    fillPotionBag();
    redeem(game, "partner2");
    EXPECT_EQ(player().gem, 0);
    ++player().potionUnlockedNum;
    redeem(game, "partner2");
    EXPECT_EQ(player().gem, 150);
}

TEST(Redeem, ServersSecretSwitchesTheDeveloperModeAndIsNeverLogged) {
    Storefront game("DOVIVI", setCodes);
    std::string log;
    // Hears the log for the rest of the test, so that the check covers both the secret and the
    // code.
    const LogListener listener([&](LogLevel, std::string_view line) { log += line; });
    redeem(game, "open sesame");
    redeem(game, "test100");
    EXPECT_TRUE(settings().IsDebug);
    EXPECT_THAT(log, testing::Not(testing::ContainsRegex("sesame|test100")));

    // With the server out of reach the next code fails, and developer mode must not stay on from
    // before.
    device().settings.addresses.parameterServer = CannedServer::down;
    redeem(game, "test300");
    EXPECT_FALSE(settings().IsDebug);
    EXPECT_EQ(panel<HLRedeem>().text->text(), T("兑换失败"));
}

TEST(Redeem, AServerAnswerOutsideItsTypesSwitchesNothingOnAndPaysNothing) {
    Storefront game("DOVIVI", setCodes);
    CannedServer server;
    device().settings.addresses.parameterServer = server.address();
    // The code typed is 7, so a loose reading would match the first three answers: a number, a
    // list, and a text beside a result code written as 0.0. The fourth has the right types but
    // nests too deep.
    for (const char* cross :
         {R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON","jumpUrl":7})", R"({"resultCode":0,"jumpUrl":["7"]})",
          R"({"resultCode":0.0,"jumpUrl":"7"})",
          R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON","jumpUrl":"7","more":[[[[[[[[]]]]]]]]})"}) {
        server.answer({.body = cross}, "/tamberluxstudio/tamberlux/cross");
        redeem(game, "7");
        EXPECT_FALSE(settings().IsDebug) << cross;
    }

    // The server's check of a code, as the host asks for it and as the panel's own form does.
    const struct {
        // An answer counts only if it has the expected types throughout. A false type spoils even
        // result 2, which needs no type, and 2e0 isn't accepted as 2. The value 4294967296 is 2 to
        // the 32nd: cut to 32 bits it would become 0 and pay the gems, so it must be shown whole
        // as a failure.
        const char* verdict;
        std::string shown;
        int gems;
    } verdicts[] = {
        {R"({"resultCode":0,"type":"gem300"})", T("兑换成功"), 300},
        {R"({"resultCode":2})", T("该兑换码已经兑换过"), 0},
        {R"({"resultCode":4294967296,"type":"gem300"})", T("兑换失败：") + "4294967296", 0},
        {R"({"resultCode":0,"type":300})", T("兑换失败"), 0},
        {R"({"resultCode":0})", T("兑换失败"), 0},
        {R"({"resultCode":2,"type":false})", T("兑换失败"), 0},
        {R"({"resultCode":2e0})", T("兑换失败"), 0},
        {R"({"resultCode":"0","type":"gem300"})", T("兑换失败"), 0},
        {R"([{"resultCode":0,"type":"gem300"}])", T("兑换失败"), 0},
        {R"({"resultCode":0,"type":"gem300","more":[[[[[[[[]]]]]]]]})", T("兑换失败"), 0},
    };
    for (const bool byHost : {true, false}) {
        for (const auto& [verdict, shown, gems] : verdicts) {
            SCOPED_TRACE(cat(byHost ? "host " : "panel ", verdict));
            server.answer({.body = verdict}, "/tamberluxstudio/tamberlux/verify");
            // Reset because the gems of one verdict would otherwise count towards the next.
            player().gem = 0;
            byHost ? redeem(game, "test300") : panel<HLRedeem>().check();
            game.dismissAlerts();
            EXPECT_EQ(panel<HLRedeem>().text->text(), shown);
            EXPECT_EQ(player().gem, gems);
        }
    }
}

// Four battles don't ask; three do, but not on the official channel. Once the player has answered,
// here by declining twice, a count of 150 doesn't ask either.
TEST(Rating, AsksAtItsCountsUntilAnswered) {
    Storefront game;
    const auto asksAt = [&](int battles) {
        settings().battleTimes = battles;
        HLRateController::checkIfShowRate();
        return world().find<SLPopoutController>() != nullptr;
    };
    EXPECT_FALSE(asksAt(4));
    gameManager().channelType = SDConstants::ChannelType::OFFICIAL;
    EXPECT_FALSE(asksAt(3));
    gameManager().channelType = SDConstants::ChannelType::DOVIVI;
    EXPECT_TRUE(asksAt(3));
    game.play("tap cancelButton\n wait 1\n expect \"could do better\"\n tap cancelButton\n wait 1");
    EXPECT_FALSE(asksAt(150));
}

TEST(Reminders, PausingMovesThroughThemOnlyWhileTheyAreOn) {
    Storefront game;
    const auto pause = [] {
        // Calls the pause handler directly and returns the three flags as numbers, so that they
        // can be compared together.
        findPanel<HLPushManager>()->onApplicationPause(true);
        return std::array<int, 3>{settings().PushPermission, settings().PushNoti10, settings().PushNoti20};
    };
    settings().enablePush = false;
    EXPECT_THAT(pause(), testing::ElementsAre(0, 0, 0));
    settings().enablePush = true;
    // The first pause raises the permission and the first reminder, the second pause adds the
    // other one. While reminders are off, a pause changes nothing.
    EXPECT_THAT(pause(), testing::ElementsAre(1, 1, 0));
    EXPECT_THAT(pause(), testing::ElementsAre(1, 1, 1));
}

TEST(GameServices, LeaderboardAsksForTheSignInFirstAndDeveloperBuildsSkipOnlyTheOldForm) {
    Storefront game("GP");
    ExternalManagerGP::ShowLeaderboard();
    // The first request leads to the sign-in instead of the leaderboard; only after signing in
    // does the same call show it.
    game.play("expect not TestLeaderboard\n tap TestSignIn/signInBtn\n wait 0.5");
    ExternalManagerGP::ShowLeaderboard();
    game.play("expect TestLeaderboard\n tap TestLeaderboard/closeBtn");

    std::vector<std::string>& calls = game.recordHost();
    // From here the calls through ExternalManager must leave no trace at the host, while those
    // through ExternalManagerGP still arrive.
    gameManager().isDebug = true;
    ExternalManager::ShareApp("come and play", "shot.png");
    ExternalManager::BuyProduct("gem300");
    ExternalManager::RestoreTransaction();
    ExternalManagerGP::ShareApp("come and play", "shot.png");
    ExternalManagerGP::RestoreTransaction();
    EXPECT_THAT(calls, testing::ElementsAre("ShareApp(come and play, Share Tallowby, shot.png)", "GetPurchases()"));
}

}  // namespace
}  // namespace game
