#pragma once

#include <gtest/gtest.h>

#include "frame/rules/date_time.h"
#include "frame/views/panel.h"
#include "home/rules/currencies.h"
#include "knights/rules/levels.h"
#include "online/rules/time_manager.h"
#include "playtest/driver.h"
#include "support/knights.h"

namespace game {

/// An empty scene in a kingdom that has opened every feature, with an empty guild of 40 places.
class GuildTest : public testing::Test {
protected:
    GuildTest() {
        game.play("include steps/settled-home.play\n scene Backdrop");
        player().kingdomLv = 30;
        SDDataManager::setMaxKnightHireNum(40);
        HLTimeManager::Instance().flag = true;
    }

    static int knights() { return SDDataManager::GetHeroOwned().size(); }
    static Knight newest() { return SDDataManager::GetHeroOwned()[knights() - 1]; }

    /// A knight of five or more stars at its level cap.
    static Knight addVeteran(int key, int stars) {
        const Knight knight = addSoldier(key, 5);
        knight->starNumUpgradeTimes = stars - 5;
        knight->n_exp = SDDataManager::getMaxExpByLv(stars);
        return knight;
    }

    void expectMessage(std::string_view key) { EXPECT_TRUE(shows(T(key))) << key; }

    bool shows(const std::string& text) {
        game.step();
        return game.shows({.pattern = text, .isText = true});
    }

    playtest::Driver game{{.options = {.language = "en"}}};
};

}  // namespace game
