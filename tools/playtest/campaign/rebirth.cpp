#include "battle/rules/chapters.h"
#include "battle/rules/run.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/views/reborn_store/elf_store_panel.h"
#include "home/views/reborn_store/relic_item.h"
#include "playtest/campaign/errands.h"

namespace playtest::campaign {

using namespace game;
using namespace SDDataManager;

void reincarnate(Hands& hands) {
    constexpr double swordAppears = 1.3;
    const int topFloor = (GetDimension() + 1) * battle::floorsPerChapter;
    if (!battle::isReincarnationDue() || player().maxPassLevel < topFloor) return;
    hands.tap("rebornDoor/activeBtn");
    hands.tap("confirmReactiveBtn");
    hands.awaitScene("new");
    hands.wait(swordAppears);
    hands.tap("stage");
    hands.awaitScene("HomeScene");
}

void buyRelics(Hands& hands) {
    // Elf stones come with a reincarnation, so the store is worth a look at the start of a life.
    if (GetDimension() == 0 || player().maxPassLevel > 1) return;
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
