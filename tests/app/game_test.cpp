/*
 * Creates a game with `serveLater` set and follows its local services from having no addresses,
 * through one start, to a second `serve()` that changes nothing.
 */
#include "app/game.h"

#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "platform/temporary_folder.h"

namespace app {
namespace {

TEST(Game, ServedLaterItHasNoServerUntilItStartsItsLocalServices) {
    const platform::TemporaryFolder folder;
    engine::Assets assets(findAssetFolder());
    const platform::VirtualClock clock{std::chrono::local_days(std::chrono::year(2026) / 1 / 5)};
    Game game(Options{.dataDir = folder.path()}.resolve(), {.assets = assets,
                                                            .deviceClock = clock,
                                                            .trueClock = clock,
                                                            .pace = platform::Answers::Pace::Lockstep,
                                                            .seed = 1,
                                                            .serveLater = true});
    // A reference, not a copy, so the same name shows the addresses that `serve()` fills in below.
    const platform::Addresses& addresses = game.device().settings.addresses;
    EXPECT_TRUE(addresses.timePage.empty() && addresses.backend.empty());

    game.serve();
    ASSERT_FALSE(addresses.timePage.empty());
    EXPECT_EQ(game.device().http->send({.url = addresses.timePage}).status, 200);
    // The settings name no backend key, so the services made one for this run, and only the game's client knows it.
    const std::string query = R"({"class":"gameParam","field":"Param","value":"ALL"})";
    // This request carries no key and is refused with 401, while the game's own client gets the
    // same query answered below.
    EXPECT_EQ(
        game.device().http->send({.url = addresses.backend + "/backend/query", .method = "POST", .body = query}).status,
        401);
    bool answered = false;
    game.device().backend->query("gameParam", "Param", "ALL",
                                 [&](const platform::QueryAnswer& answer) { answered = answer.first.has_value(); });
    // `answered` is read only after this delivery, and stays false if the callback has not run or
    // its answer has no `first`.
    game.device().answers.deliver();
    EXPECT_TRUE(answered);
    // Once running, they are not started again.
    const std::string backend = addresses.backend;
    game.serve();
    // `backend` is a copy taken before the second call, while `addresses` still refers to the live
    // settings, so a move to another address would show here.
    EXPECT_EQ(addresses.backend, backend);
    game.close();
}

}  // namespace
}  // namespace app
