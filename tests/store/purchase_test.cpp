/*
 * Buys products through the test host and through a partner's payment server, and checks that the
 * player gets exactly what was paid for, once. In the plain flow a purchase reaches the host,
 * which reports back to the shop receiver, and the goods follow. In the partner flow the game
 * first opens an order at the server, lets the host take the payment, and grants after the server
 * has confirmed it; a list of undelivered orders can be fetched as well. CannedServer takes the
 * server's place to give slow, wrong or redirected answers. Refusals are proved by an empty record
 * of host calls, by unchanged gems, or both.
 */
#include <gmock/gmock.h>

#include "data/rules/player_time.h"
#include "home/rules/progress.h"
#include "online/rules/time_manager.h"
#include "store/rules/store_gate.h"
#include "store/rules/veskar_pay.h"
#include "store/views/purchase/purchase_flow.h"
#include "store/views/purchase/purchase_panel.h"
#include "support/canned_server.h"
#include "support/storefront.h"

namespace game {
namespace {

using namespace SDConstants;
constexpr const char* shop = platform::HostReceiver::shop;

// The order of the numbers matters, because the table below fills them by position: {3, 20, 20,
// 5000, 1} is a charge of 3, 20 gems, 20 tickets, 5000 gold and one piece of equipment. Whatever
// is left out is 0 or false, and the comparison covers all fields, so an unexpected extra fails
// too.
struct Gains {
    int charge = 0, gems = 0, tickets = 0, gold = 0, equipment = 0, potions = 0, knights = 0;
    bool subscribed = false, doubleGold = false, fund = false;

    bool operator==(const Gains&) const = default;
};

// Gold is counted from the 2000 that a new player starts with, so that a player who has bought
// nothing equals Gains().
Gains gains() {
    constexpr int startingGold = 2000;
    return {player().playerChargeNum,
            player().gem,
            player().AdsTicketNum,
            Number::ConvertNumberToInt(SDDataManager::GetCoin()) - startingGold,
            equipmentOwned(),
            potionsOwned(),
            player().heroesOwned.size(),
            SDDataManager::GetSubscibeState(),
            SDDataManager::getDoubleCoinRatio() == 2,
            settings().fondPurchaseState};
}

TEST(Purchases, EveryProductGrantsExactlyItsGoodsBeforeAnyShow) {
    const std::pair<ProductId, Gains> cases[] = {
        {product_1, {6, 120, 120}},
        {product_2, {30, 600, 600}},
        {product_3, {60, 800, 800}},
        {product_4, {3, 20, 20, 5000, 1}},
        {product_6, {3, 20, 20, 5000, 1}},  // the panel's gift, not the product's
        {product_7, {.charge = 30, .subscribed = true}},
        {product_8, {}},
        {product_10, {.charge = 3, .doubleGold = true}},
        {product_11, {.charge = 98, .fund = true}},
        {product_12, {.charge = 6, .equipment = 3, .potions = 2}},
        {product_13, {3, 20, 20, 10000, 0, 1}},
        {product_14, {68, 1360, 1360}},
        {product_15, {98, 1960, 1960}},
        {product_16, {328, 6560, 6560}},
        {product_17, {648, 12960, 12960}},
        {product_18, {.charge = 2, .knights = 1}},
    };
    for (const auto& [sold, expected] : cases) {
        SCOPED_TRACE(sold.suffix);
        // The Google Play edition has no window for double gold, and the store is closed throughout.
        Storefront game("GP");
        // Cancels first in the same game: nothing may be granted, and the product must still be
        // for sale afterwards.
        HLIPAManager::BuyProductID(sold);
        game.play("tap TestPurchase/cancelBtn\n wait 0.1");
        EXPECT_EQ(gains(), Gains());

        HLIPAManager::BuyProductID(sold);
        game.play("tap TestPurchase/payBtn");
        // A single step lets the payment's message through. The restart then cuts off any show, so
        // the goods have to be granted and saved by now.
        game.step();
        game.restart();
        EXPECT_EQ(gains(), expected);
    }
}

TEST(Purchases, LaterGemPacksPayTheBonusAndANoviceGiftEndsItsOffer) {
    Storefront game;
    game.hear(shop, "PaySuccess", product_1);
    game.hear(shop, "PaySuccess", product_1);
    // The first pack of this product pays 120, the second 68, which makes 188.
    EXPECT_EQ(player().gem, 120 + 68);
    EXPECT_EQ(settings().SkipAllAds, 1);
    game.dismissAlerts();

    // The gift is paid for, so its stone has to arrive although the bags are full.
    fillEquipmentBags();
    SDDataManager::SetCoin(0);
    settings().NoviceGift2Showed = 1;
    // The offer lasts a day and began a day less ten seconds ago, so ten seconds remain; opening
    // the store takes up some of them.
    settings().NoviceGift2StartTTime = DateTime::now().addSeconds(10 - 86400).momentText();
    game.play(R"(
        tap storeBtn
        expect "00:00:08"
        tap noviceGift/buyBtn
        tap confirmButton
        tap payBtn
        expect not noviceGift/buyBtn
        get settings NoviceGift2Finish == 1
        get playerData n_coin == 15000)");
    EXPECT_EQ(player().stones.size(), 1);
}

TEST(Purchases, ButtonsRefuseBeforeTheHostIsAsked) {
    // Each case arranges one obstacle, taps one button and names the message that must appear.
    // Every case gets a new game, so no obstacle carries over to the next.
    const struct {
        Action arrange, tap;
        const char* refusal;
    } cases[] = {
        {[] { gameManager().DEBUG_ENBLE_PAY = false; }, HLPurchasePanel::buyGem50, "该版本暂时无法使用"},
        {[] { HLTimeManager::Instance().flag = false; }, HLPurchasePanel::purchaseVip, "MatchTime"},
        {[] { settings().lastBuySummonNum = 3; }, HLPurchasePanel::buySummon, "SummonDone"},
        {[] { player().potionUnlockedNum = 1; }, HLPurchasePanel::buySummon, "Inventory_Full_Buy"},
        {fillPotionBag, HLPurchasePanel::buyDailyNoviceGift, "Inventory_Full_Buy"},
        {[] { player().gem = 4500; }, HLPurchasePanel::exchangeFor1Medal, "C7DiaHero1"},
    };
    for (const auto& [arrange, tap, refusal] : cases) {
        Storefront game;
        // Held by reference because the host's calls are added while the test runs; a copy made
        // here would stay empty and prove nothing.
        const auto& calls = game.recordHost();
        arrange();
        tap();
        game.wait(0.4);
        EXPECT_TRUE(game.showsKey(refusal)) << refusal;
        EXPECT_THAT(calls, testing::IsEmpty());
    }
}

TEST(Purchases, RestoreBringsBackBothTheSubscriptionAndTheFund) {
    Storefront game;
    // Set without any purchase behind it, so restoring has to take the subscription away: what the
    // host knows counts, not what the game had saved.
    SDDataManager::SetSubscibeState(true);
    game.play("tap storeBtn\n tap resumeBtn\n wait 0.5");
    EXPECT_FALSE(SDDataManager::GetSubscibeState());

    for (const ProductId sold : {product_7, product_11}) {
        HLIPAManager::BuyProductID(sold);
        game.play("tap payBtn\n wait 0.1");
    }
    // Wipes what the game has saved, so that the host is the one place left that knows of the two
    // purchases.
    SDDataManager::ResetDatas();
    SDDataManager::SetupDatas();
    game.restart();
    game.enter();
    game.play("tap storeBtn\n tap resumeBtn\n wait 0.5");
    EXPECT_TRUE(SDDataManager::GetSubscibeState());
    EXPECT_TRUE(settings().fondPurchaseState);
}

TEST(Purchases, LabelsShowTheHostsPricesInEveryScene) {
    Storefront game("DOVIVI", [](platform::Settings& launch) {
        launch.packageId = "org.example.game";
        launch.standIns.prices["gem50"] = "$0.99";
    });
    game.enter();
    game.play("tap storeBtn\n expect \"$0.99\"");
}

TEST(Purchases, GoldExchangeDoesNotWrap) {
    Storefront game;
    SDDataManager::SetCoin(0);
    player().gem = 1010;
    player().addGoldPerc = 19900;
    game.hear(shop, "PaySuccess", product_10);
    // 3200000000 is more than a signed 32-bit number can hold (2147483647), so the amount has to
    // be worked out and stored in something wider.
    game.play("tap storeBtn\n tap exchangeTab\n tap gold2/buyBtn\n get playerData n_coin == 3200000000");
    EXPECT_EQ(player().gem, 10);
}

TEST(StoreGate, OpensAfterFifteenMinutesAndOnlyWhilePaymentsAreOn) {
    Storefront game;
    gameManager().IsHideGem = true;
    // The first question starts the wait: the answer is no, and from then on the settings hold the
    // starting time as text.
    EXPECT_FALSE(isStoreGateOpen());
    EXPECT_THAT(settings().DovIviGemTimer.get(), testing::StartsWith("-8584340212"));
    game.advanceClock(899);
    EXPECT_FALSE(isStoreGateOpen());
    // 899 + 1 = 900 seconds, exactly fifteen minutes. With the time reached, the payment switch
    // alone decides the next two answers.
    game.advanceClock(1);
    gameManager().DEBUG_ENBLE_PAY = false;
    EXPECT_FALSE(isStoreGateOpen());
    gameManager().DEBUG_ENBLE_PAY = true;
    EXPECT_TRUE(isStoreGateOpen());
}

struct PartnerPaymentTest : testing::Test {
    PartnerPaymentTest() { logIn(); }

    // The name given here is the userID in the requests that the tests below compare. A test that
    // restarts the game has to log in again.
    void logIn() { game.hear(platform::HostReceiver::login, "VQLoginSuccess", "ann"); }

    Storefront game{"VESKAR"};
    // Plays no part until a test puts its address into the settings; until then orders go to the
    // address that the storefront came with.
    CannedServer server;
};

TEST_F(PartnerPaymentTest, OrderIsGrantedOnceHoweverOftenItIsConfirmed) {
    HLPurchasePanel::buyGem50();
    // Each focus makes the game ask about its orders again, so the paid order is confirmed several
    // times and must still pay 120 gems once.
    game.play("tap payBtn\n get playerData gem == 120\n focus\n focus\n wait 1\n get playerData gem == 120");
}

TEST_F(PartnerPaymentTest, ConfirmedOrderGrantsItsOwnProduct) {
    const std::string working = device().settings.addresses.paymentServer;
    HLPurchasePanel::buyGem50();
    game.play("tap payBtn");
    // The server goes down after the payment and before the confirmation, so the paid order stays
    // open while the next purchase can't even get one.
    device().settings.addresses.paymentServer = CannedServer::down;
    game.wait(1);
    HLPurchasePanel::buyGem648();
    game.play("wait 1\n expect not payBtn\n get playerData gem == 0");

    device().settings.addresses.paymentServer = working;
    // 120 gems belong to the small pack that was paid for. The large one, tried later, would have
    // given 12960.
    game.play("focus\n get playerData gem == 120");
}

TEST_F(PartnerPaymentTest, UndeliveredOrdersComeOnceEvenAfterARestart) {
    // Numbers and strings are both accepted: the first two orders pay 120 + 800 = 920. The third
    // has no orderID and the fourth has state 1, so neither pays.
    server.answer({.body = R"({"size":4,"data":[{"productID":1415,"orderID":71,"state":2},
        {"productID":"1417","orderID":"72","state":"2"},{"productID":1497,"state":"2"},
        {"productID":1497,"orderID":"74","state":"1"}]})"});
    // The server lists the same orders again at the second launch, so the game must have saved
    // which ones it has delivered.
    for (int launch = 0; launch < 2; ++launch) {
        device().settings.addresses.paymentServer = server.address();
        game.play("tap storeBtn\n wait 1\n get playerData gem == 920\n restart");
        game.enter();
        logIn();
    }
    EXPECT_EQ(server.requests().back().body, "{userID:ann;}");
}

TEST_F(PartnerPaymentTest, ServerThatIsSlowOrAnswersRubbishSellsNothing) {
    const auto& calls = game.recordHost();
    device().settings.addresses.paymentServer = server.address();
    server.answer({.stalls = true});
    HLPurchasePanel::buyGem300();
    // The request body is not JSON: the values stand unquoted and each ends in a semicolon.
    EXPECT_EQ(server.requests().back().body, "{productID:1416;channelD:1;appID:1;money:600;userID:ann;}");

    // Every reply is given to all three calls in turn: opening an order, confirming one and
    // listing them. The last one is a list whose first order is good, and it must still pay
    // nothing.
    for (const char* reply :
         {"<html>", "[]", R"({"state":"1","resultCode":"200","data":{"orderID":"7"}})", R"({"state":1,"data":7})",
          R"({"size":2,"data":[{"productID":1415,"orderID":1,"state":2},{"productID":"x","orderID":2,"state":2}]})"}) {
        server.answer({.body = reply});
        HLPurchasePanel::buyGem300();
        game.hear(shop, "VeskarPaySuccess", product_2);
        HLVeskarPay::Instance().selectAllOrderIDState("ann");
        game.wait(0.1);
    }
    EXPECT_THAT(calls, testing::IsEmpty());
    EXPECT_EQ(player().gem, 0);
}

TEST_F(PartnerPaymentTest, AnOrderRefusedWithAnErrorStatusGoesNoFurtherWhateverItsBodySays) {
    // The local services refuse with 409 an order for a user who has as many as one may have, and with 503 one that
    // cannot be stored; the purchase goes no further, as when the server is down.
    const auto& calls = game.recordHost();
    device().settings.addresses.paymentServer = server.address();
    for (const int status : {409, 503}) {
        // The body would open an order if it came with a good status, so the status alone must
        // stop the purchase. The path limits the answer to the call that opens orders.
        server.answer({.body = R"({"state":1,"data":{"orderID":"7"}})", .status = status},
                      "/tamberluxstudio/pay/getOrderIDByTime");
        HLPurchasePanel::buyGem300();
        game.play("wait 1\n expect not payBtn");
        EXPECT_THAT(calls, testing::IsEmpty()) << status;
    }
    EXPECT_EQ(player().gem, 0);
}

TEST_F(PartnerPaymentTest, NoCallOfAnOrderFollowsARedirect) {
    CannedServer elsewhere;
    // Would satisfy any of the calls, so a redirect that was followed would show up as an order or
    // as gems, and in any case as a request here.
    elsewhere.answer({.body = R"({"state":1,"data":{"orderID":"7"},"resultCode":200,"size":0})"});
    device().settings.addresses.paymentServer = server.address();
    const auto movedBy = [&](int status) {
        return CannedServer::Reply{.status = status, .headers = {{"Location", elsewhere.address() + "/moved"}}};
    };
    // The game's own calls: no order is opened, so the host is never asked to pay.
    for (const int status : {301, 302, 303, 307, 308}) {
        server.answer(movedBy(status));
        HLPurchasePanel::buyGem300();
        game.play("wait 1\n expect not payBtn");
        HLVeskarPay::Instance().selectAllOrderIDState("ann");
        game.wait(1);
    }
    // The stand-in host's, in the partner's place: the payment is refused.
    server.answer({.body = R"({"state":1,"data":{"orderID":"7"}})"}, "/tamberluxstudio/pay/getOrderIDByTime");
    // The server would confirm the order, so nothing but the redirected payment keeps the gems
    // away.
    server.answer({.body = R"({"resultCode":200})"}, "/tamberluxstudio/tamberlux/orderVerify");
    server.answer(movedBy(307), "/partner/pay");
    HLPurchasePanel::buyGem50();
    game.play("tap payBtn\n wait 1\n focus\n wait 1\n get playerData gem == 0");
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

TEST_F(PartnerPaymentTest, EveryCallAnsweredOutsideItsTypesAndRangesSellsNothing) {
    // Not const, because the record is cleared between the rounds.
    auto& calls = game.recordHost();
    device().settings.addresses.paymentServer = server.address();
    const std::string orderPath = "/tamberluxstudio/pay/getOrderIDByTime",
                      checkPath = "/tamberluxstudio/tamberlux/orderVerify",
                      listPath = "/tamberluxstudio/tamberlux/getAllOrder";
    // Puts good answers back on all three paths, so that a round has a single thing wrong with it.
    // The check says 404 and not 200, so an order that does get opened is not granted by accident.
    const auto answerWell = [&] {
        server.answer({.body = R"({"state":1,"data":{"orderID":"7"}})"}, orderPath);
        server.answer({.body = R"({"resultCode":404})"}, checkPath);
        server.answer({.body = R"({"size":0,"data":[]})"}, listPath);
    };
    // The first four are valid JSON without being an object; the last is no JSON at all.
    const char* const notObjects[] = {"[]", "null", "200", R"("ok")", "<html>"};

    // An order that is opened badly never reaches the host.
    for (const std::string& opened :
         {R"({"state":1.0,"data":{"orderID":"7"}})", R"({"state":"1","data":{"orderID":"7"}})",
          R"({"state":1,"data":{"orderID":true}})", R"({"state":1,"data":{"orderID":7.5}})",
          R"({"state":1,"data":{"orderID":-7}})", R"({"state":1,"data":{"orderID":""}})",
          R"({"state":1,"data":{"orderID":"7\n8"}})", R"({"state":1,"data":{}})", R"({"state":1,"data":"7"})",
          R"({"state":1})", R"({"data":{"orderID":"7"}})",
          R"({"state":1,"data":{"orderID":"7","more":[[[[[[[]]]]]]]}})"}) {
        answerWell();
        // Has to follow answerWell, which would otherwise put the good answer back over this one.
        server.answer({.body = opened}, orderPath);
        calls.clear();
        HLPurchasePanel::buyGem300();
        game.wait(0.1);
        EXPECT_THAT(calls, testing::IsEmpty()) << opened;
    }
    for (const char* opened : notObjects) {
        server.answer({.body = opened}, orderPath);
        calls.clear();
        HLPurchasePanel::buyGem300();
        game.wait(0.1);
        EXPECT_THAT(calls, testing::IsEmpty()) << opened;
    }

    // A paid order that is confirmed badly is not granted.
    answerWell();
    calls.clear();
    HLPurchasePanel::buyGem300();
    game.wait(0.1);
    // The counterpart to the rounds above: a well-formed order reaches the host exactly once, so
    // the empty records were due to the answers. It also leaves an order open for the
    // confirmations that follow.
    ASSERT_THAT(calls, testing::SizeIs(1));
    // 200.0, "200" and 2e2 all stand for the right number but are not written as a plain integer,
    // and the last has the right code beside nesting that is too deep.
    std::vector<std::string> confirmations = {R"({"resultCode":200.0})", R"({"resultCode":"200"})",
                                              R"({"resultCode":2e2})", "{}",
                                              R"({"resultCode":200,"more":[[[[[[[[]]]]]]]]})"};
    confirmations.insert(confirmations.end(), std::begin(notObjects), std::end(notObjects));
    for (const std::string& confirmed : confirmations) {
        server.answer({.body = confirmed}, checkPath);
        game.hear(shop, "VeskarPaySuccess", product_2);
        game.wait(0.1);
        EXPECT_EQ(player().gem, 0) << confirmed;
        // Starts the next round from 0, so that one failure is not reported again for every answer
        // after it.
        player().gem = 0;
    }

    // A list of orders is taken whole or not at all: each holds a good order beside one that is wrong.
    answerWell();
    // Worth 120 gems by itself, as the end of this test shows; that is how a list that was taken
    // in part would give itself away.
    const std::string good = R"({"productID":1415,"orderID":"8","state":"2"})";
    std::vector<std::string> lists;
    for (const char* wrong :
         {R"({"productID":1415,"orderID":"9","state":2.0})", R"({"productID":1415,"orderID":"9","state":4})",
          R"({"productID":1415,"orderID":"9","state":"02"})", R"({"productID":1415,"orderID":"9","state":true})",
          R"({"productID":1415.0,"orderID":"9","state":2})", R"({"productID":"1415x","orderID":"9","state":2})",
          R"({"productID":1e3,"orderID":"9","state":2})", R"({"productID":-1415,"orderID":"9","state":2})",
          R"({"productID":1415,"orderID":true,"state":2})", R"({"productID":1415,"orderID":9.5,"state":2})",
          R"([1415,"9",2])", "7"}) {
        // The good order stands first, so code that granted orders while still reading would pay
        // before it came to the wrong one.
        lists.push_back(cat(R"({"size":2,"data":[)", good, ",", wrong, "]}"));
    }
    for (const char* wrong : {R"("size":2.0)", R"("size":-2)", R"("size":"2")"})
        lists.push_back(cat("{", wrong, R"(,"data":[)", good, "]}"));
    // Here data is the order itself and not an array of orders; the next list has no data at all.
    lists.push_back(cat(R"({"size":1,"data":)", good, "}"));
    lists.push_back(R"({"size":1})");
    lists.push_back(cat(R"({"size":1,"data":[)", good, R"(],"more":[[[[[[[[]]]]]]]]})"));
    lists.insert(lists.end(), std::begin(notObjects), std::end(notObjects));
    for (const std::string& listed : lists) {
        server.answer({.body = listed}, listPath);
        HLVeskarPay::Instance().selectAllOrderIDState("ann");
        game.wait(0.1);
        EXPECT_EQ(player().gem, 0) << listed;
        player().gem = 0;
    }

    // An order that lacks a part is passed over, as the good one beside it is not.
    server.answer({.body = cat(R"({"size":2,"data":[{"productID":1415,"state":2},)", good, "]}")}, listPath);
    HLVeskarPay::Instance().selectAllOrderIDState("ann");
    game.wait(0.1);
    EXPECT_EQ(player().gem, 120);
}

}  // namespace
}  // namespace game
