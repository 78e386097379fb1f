#include <iostream>

#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/rules/reincarnation.h"
#include "home/views/reborn_store/elf_store_panel.h"
#include "home/views/reborn_store/relic_item.h"
#include "playtest/campaign/climb.h"
#include "playtest/campaign/errands.h"
#include "playtest/campaign/judgement.h"

namespace playtest::campaign {

using namespace game;
using namespace SDDataManager;

namespace {

void startNextLife(Hands& hands) {
    constexpr double swordAppears = 1.3;
    const int life = GetDimension() + 1;
    hands.tap("rebornDoor/activeBtn");
    hands.tap("confirmReactiveBtn");
    if (life >= firstLifeWithoutIntro) return hands.tap("okayButton");
    hands.awaitScene("new");
    hands.wait(swordAppears);
    hands.tap("stage");
    hands.awaitScene("HomeScene");
}

}  // namespace

void challengeDimensionBoss(Hands& hands) {
    constexpr int secondsPerMinute = 60;
    if (player().maxPassLevel < battle::dimensionBossFloor()) return;
    const int boss = getUnlockedChapter() + 1;
    const bool won = fightDimensionBoss(hands);
    std::cout << cat("life ", GetDimension() + (won ? 0 : 1),
                     won ? ", beat dimension boss " : ", lost to dimension boss ", boss, ": ",
                     static_cast<int>(world().time().real) / secondsPerMinute, " min")
              << std::endl;
    if (won) return;
    // The elf stones of another life buy the relics for the next try.
    hands.goHome();
    startNextLife(hands);
}

void reincarnate(Hands& hands) {
    const int floor = player().maxPassLevel;
    if (!battle::isReincarnationDue() || floor < lastOpenFloor() || floor >= battle::dimensionBossFloor()) return;
    startNextLife(hands);
}

void buyRelics(Hands& hands) {
    // Elf stones come with a reincarnation, so the store is worth a look at the start of a life.
    const int firstFloor = getUnlockedChapter() * battle::floorsPerInfiniteChapter + 1;
    if (GetDimension() == 0 || player().maxPassLevel > firstFloor) return;
    // The strip's button shows only while the strip is open; the building may need the grounds scrolled to it.
    if (!hands.tapAny({"elfStoneStore"})) hands.tap("rebornStoreBtn");
    while (true) {
        const HLSingleElfStoneItem* cheapest = nullptr;
        for (const auto* relic : panel<HLElfStorePanel>().node().getAllInChildren<HLSingleElfStoneItem>()) {
            if (!relic->isComplete() && (!cheapest || relic->nextPrice() < cheapest->nextPrice())) cheapest = relic;
        }
        if (!cheapest || getElfStoneNum() < cheapest->nextPrice()) return;
        hands.tap(pathOf(cheapest->node()) + "/buyBtn");
    }
}

}  // namespace playtest::campaign
