/*
 * Runs the game once in each language, opens the share list straight through the device's kit and
 * checks its labels by a script.
 */
#include <gtest/gtest.h>

#include "frame/rules/device.h"
#include "playtest/driver.h"

namespace game {
namespace {

TEST(TestShareSheet, NamesThePlacesInThePlayersLanguage) {
    for (const auto& [language, moments, mail] :
         {std::tuple{"en", "Moments", "Mail"}, std::tuple{"zh-Hans", "朋友圈", "邮件"}}) {
        playtest::Driver game({.options = {.language = language}});
        game.jumpToScene("Backdrop");
        device().shareKit->showPlatformList({}, 0, 0);
        // The tap names Mail in both runs, even where the label expected is "邮件".
        game.play(cat("expect \"", moments, "\"\n expect \"", mail, "\"\n tap Mail"));
    }
}

}  // namespace
}  // namespace game
