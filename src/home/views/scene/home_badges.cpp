// The red dots on the home's entries, and on those of the hubs that it opens.

#include "forge/views/forging/forge_badge.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/views/field/field_panel.h"
#include "home/views/guild/league.h"
#include "home/views/scene/home_scene.h"
#include "home/views/scene/landmark.h"
#include "quests/views/badges/badges.h"
#include "quests/views/rewards/sign_up_panel.h"

namespace game {
namespace {

// Looks a button up by its node's name. An unknown name leaves `found` at the end, so the index
// equals the size and `at` throws instead of handing out a wrong node. Renaming an entry in the
// layout therefore breaks addBadges() at run time, not at compile time.
Node& entryNamed(const Node& home, std::string_view name) {
    const std::vector<Button*> buttons = home.getAllInChildren<Button>(Search::All);
    const auto found =
        std::ranges::find_if(buttons, [name](const Button* button) { return button->node().name == name; });
    return buttons.at(found - buttons.begin())->node();
}

}  // namespace

void SDHomeScene::addBadges() {
    const auto entry = [this](std::string_view name) -> Node& { return entryNamed(node(), name); };
    Node& guildPlate = plateOf(leagueBtn->node());
    fieldRedDotController = entry("fieldShortcut").add<HLRedDotField>();
    minesRedDotController = entry("minesBtn").add<HLRedDotExchange>();
    // The order matters: the novice gift's badge must stay at index `noviceGiftBadge`, 11 counted
    // from 0, so a badge put in above it means changing that constant too.
    reddotsController = {
        topBar()->redDotTarget,
        topBar()->redDotAchievement,
        guildPlate.add<HLRedDotLeague>(),
        guildPlate.add<HLRedDotHire>(),
        entry("jobsShortcut").add<HLRedDotJobs>(),
        plateOf(entry("forgeBtn")).add<HLReddotForge>(),
        plateOf(entry("merchantBtn")).add<HLRedDotStore>(),
        kingdomBtn->add<HLReddotShare>(),
        signUpPanel->redDotOnline,
        entry("signUpBtn").add<HLRedDotSignUp>(),
        entry("activityBtn").add<HLReddotActivity>(),
        newbieBtn->add<HLRedDotNoviceGift>(),
        entry("rebateBtn").add<HLReddotChargeConsume>(),
        fieldRedDotController,
        minesRedDotController,
        fieldPanel->redDotController,
        leaguePanel->redDotDeco,
        leaguePanel->redDotTrain,
        leaguePanel->redDotCongress,
    };
}

void SDHomeScene::refreshRedDots() {
    for (const Ref<HLBasicRedDotController>& badge : reddotsController) {
        if (badge) badge->CheckRedDot();
    }
    // Read after the loop, when this badge has just been checked. The button is built hidden, and
    // from here on follows the badge's flag.
    newbieBtn->setActive(reddotsController.at(noviceGiftBadge)->isShowRedDot);
}

}  // namespace game
