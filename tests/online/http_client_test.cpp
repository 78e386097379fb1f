/*
 * Calls the HTTP client against a CannedServer and checks both the requests that arrive and what
 * the caller gets back. The later cases go one level up to the online switches, which ask the
 * parameter server when the world steps and then show or hide their own node. A switch that gets
 * no complete answer keeps the default it was built with, so the cases build a new one for every
 * reply.
 */
#include "online/rules/http_client.h"

#include "engine/scene/scenes.h"
#include "frame/rules/game_manager.h"
#include "online/rules/parameter_server.h"
#include "support/canned_server.h"
#include "support/game_test.h"

namespace game {
namespace {

using namespace HttpClient;

struct HttpClientTest : GameTest {
    CannedServer server;
    HttpClients client;
};

// Entries are written in the order given, as key:value; inside braces. Nothing is escaped, so the
// value "1;c:2" reads like a field c of its own. An empty dictionary still sends "{}", while no
// dictionary sends an empty body. Refusing a null cookie container leaves the cookies in place, as
// the second request shows.
TEST_F(HttpClientTest, PostsItsOwnFormUnescapedAndKeepsCookies) {
    server.answer({.body = "骑士", .headers = {{"Set-Cookie", "visit=1"}}});
    EXPECT_EQ(client.OpenPostUrl(server.address(), {}, Dictionary{{"b", "1;c:2"}, {"a", "王"}}).GetContent("utf-8"),
              "骑士");
    EXPECT_FALSE(client.SetCookieContainer(nullptr));
    client.OpenPostUrl(server.address(), {}, Dictionary{});
    client.OpenPostUrl(server.address(), {}, std::nullopt);

    auto requests = server.requests();
    EXPECT_EQ(requests[0].body, "{b:1;c:2;a:王;}");
    EXPECT_FALSE(requests[0].headers.contains("Content-Type"));
    EXPECT_EQ(requests[1].body, "{}");
    EXPECT_EQ(requests[1].headers["Cookie"], "visit=1");
    EXPECT_EQ(requests[2].body, "");
}

// An error status, a server that is down and a file address all throw the same HttpError, so
// callers need to catch only one type. A response that never came has an empty status, but reading
// its content throws.
TEST_F(HttpClientTest, EveryFailureIsAnError) {
    server.answer({.status = 404});
    for (const std::string& url :
         {server.address(), std::string(CannedServer::down), std::string("file:///etc/hosts")}) {
        EXPECT_THROW(client.OpenGetUrl(url), HttpError) << url;
    }
    EXPECT_EQ(ResultResponse().StatusCode(), "");
    EXPECT_THROW(ResultResponse().GetContent("utf-8"), HttpError);
}

// The first request gets a 302 and is followed to /moved without X-Mark. The 301 found there is
// not followed and is returned as the result.
TEST_F(HttpClientTest, OnlyAGetFollowsA302AndItDropsTheHeaders) {
    server.answer({.status = 302, .headers = {{"Location", server.address() + "/moved"}}});
    server.answer({.status = 301, .headers = {{"Location", server.address() + "/gone"}}}, "/moved");
    EXPECT_EQ(client.OpenGetUrlRedirect(server.address(), {{"X-Mark", "1"}}, {}).StatusCode(), "MovedPermanently");
    EXPECT_TRUE(server.requests()[0].headers.contains("X-Mark"));
    EXPECT_FALSE(server.requests()[1].headers.contains("X-Mark"));

    int asked = 0;
    // The callback is asked once, yet the post still ends at the 302.
    EXPECT_EQ(client.OpenPostUrlRedirect(server.address(), {}, {}, [&](auto&) { return ++asked; }).StatusCode(),
              "Found");
    EXPECT_EQ(asked, 1);
}

// The switch built with 0 reads key1 and compares exactly, so "ON" shows it and "on" hides it. A
// missing or wrongly typed key2 spoils the whole reply, even though this switch does not use it.
TEST_F(HttpClientTest, SwitchFollowsOnlyACompleteAnswer) {
    device().settings.addresses.parameterServer = server.address();
    const struct {
        const char* reply;
        std::optional<bool> shown;  // none: the default holds
        int status = 200;
    } cases[] = {
        {R"({"resultCode":0,"key1":"ON","key2":"","key3":""})", true},
        {R"({"resultCode":0,"key1":"on","key2":"ON","key3":"ON"})", false},
        {R"({"resultCode":"0","key1":"ON","key2":"ON","key3":"ON"})", {}},
        {R"({"resultCode":1,"key1":"ON","key2":"ON","key3":"ON"})", {}},
        {R"({"resultCode":0,"key1":"ON","key3":"ON"})", {}},
        // A switch, and anything else that the answer holds, must have its type.
        {R"({"resultCode":0,"key1":1,"key2":"ON","key3":"ON"})", {}},
        {R"({"resultCode":0,"key1":"ON","key2":true,"key3":"ON"})", {}},
        {R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON","jumpUrl":7})", {}},
        {R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON","more":[[[[[[[[]]]]]]]]})", {}},
        {R"({"resultCode":0.0,"key1":"ON","key2":"ON","key3":"ON"})", {}},
        {R"({"resultCode":9223372036854775808,"key1":"ON","key2":"ON","key3":"ON"})", {}},
        {"[1]", {}},
        {"<html>", {}},
        // A redirect that is not followed, with no place to go, is no answer.
        {R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON"})", {}, 300},
        {R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON"})", {}, 302},
    };
    for (const auto& [reply, shown, status] : cases) {
        server.answer({.body = reply, .status = status});
        // With both defaults tried, a reply that decides nothing must give two different results,
        // which tells it apart from one that shows or hides the switch.
        for (const bool byDefault : {false, true}) {
            const auto& control = world().scenes().active().addChild("button").add<HLOnlineParam>(0, byDefault);
            step();
            EXPECT_EQ(control.activeSelf(), shown.value_or(byDefault)) << reply;
        }
    }
    EXPECT_EQ(server.requests()[0].body,
              "{appName:quillmarch;platform:android;language:chinese;channel:official_dovivi;}");
}

// The other server would answer ON, so a followed redirect would show the switch in spite of its
// default of false and also leave a request there.
TEST_F(HttpClientTest, AFormFollowsNoRedirectSoTheSwitchesHoldTheirDefaults) {
    CannedServer elsewhere;
    elsewhere.answer({.body = R"({"resultCode":0,"key1":"ON","key2":"ON","key3":"ON"})"});
    device().settings.addresses.parameterServer = server.address();
    for (const int status : {301, 302, 303, 307, 308}) {
        server.answer({.status = status, .headers = {{"Location", elsewhere.address() + "/moved"}}});
        EXPECT_THROW(postForm(server.address(), {{"redeemCode", "maker1"}}), HttpError) << status;
        const auto& control = world().scenes().active().addChild("button").add<HLOnlineParam>(0, false);
        step();
        EXPECT_FALSE(control.activeSelf()) << status;
    }
    EXPECT_THAT(elsewhere.requests(), testing::IsEmpty());
}

// The server says OFF to everything. The DovIvi switch stays visible because it does not ask in
// this edition, and the forced one shows despite its default of false. Only the partner's switch
// sends a request, with its own channel name, and it obeys the answer.
TEST_F(HttpClientTest, OtherEditionsLeaveTheDovIviSwitchAloneAndThePartnerAsksAsItself) {
    device().settings.addresses.parameterServer = server.address();
    server.answer({.body = R"({"resultCode":0,"key1":"OFF","key2":"OFF","key3":"OFF"})"});
    gameManager().channelType = SDConstants::ChannelType::VESKAR;
    Node& scene = world().scenes().active();
    const auto& dovIvi = scene.addChild("dovIvi").add<HLOnlineParam>(0);
    auto& forced = scene.addChild("forced").add<HLOnlineParamVeskar>(0, false);
    // Has to be set before the step, which is when the switches decide.
    forced.forceToShow = true;
    const auto& partner = scene.addChild("partner").add<HLOnlineParamVeskar>(2);
    step();
    EXPECT_TRUE(dovIvi.activeSelf() && forced.activeSelf());
    EXPECT_FALSE(partner.activeSelf());
    // Stops the case here if the count is off, since the next line reads the first request.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].body, "{appName:quillmarch;platform:android;language:chinese;channel:veskar;}");
}

}  // namespace
}  // namespace game
