/*
 * Runs one ride in either of two forms that share a card and a saved record. In the store both
 * taps open the detail panel, and buyBtnTapped pays elf stones for the ride or its next level. In
 * the ride panel the button pays gold to move the passed floor up towards the best level, then
 * rests behind a countdown. readRecord comes first in initRide and initRideUse, because price,
 * skip and button state follow from the fields it sets.
 */
#include "home/views/reborn_store/single_ride.h"

#include <array>

#include "battle/views/select/level_select.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/count_down.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/views/reborn_store/elf_item_detail.h"
#include "home/views/reborn_store/ride_panel.h"
#include "online/rules/time_manager.h"

namespace game {
namespace {

struct Ride {
    std::string_view nameKey;
    int price;
    int fee;
    int floors;
};

// Rows follow the order of RideType, because its value is the index here, in the sprite names and
// in the saved records.
constexpr std::array<Ride, HLSingleRide::rideCount> rides{{
    {"C7PassLv3", 100'000, 1'000'000, 10},
    {"C7PassLv4", 200'000, 2'000'000, 30},
    {"C7PassLv5", 300'000, 5'000'000, 50},
}};

}  // namespace

HLSingleRide::HLSingleRide(RideType type, Form form)
    : type(type),
      buyPrice(rides.at(index()).price),
      coinNum(rides.at(index()).fee),
      basicLv(rides.at(index()).floors),
      form_(form) {}

void HLSingleRide::build(Node& root) {
    if (form_ == Form::Store) {
        card.build(root, [this] { BtnTapped(); }, [this] { BtnTapped(); });
    } else {
        // card.build does not run in this form, so the row fills card.img and card.nameText
        // itself; readRecord and the line below need them in both forms.
        buildUseRow(root);
    }
    card.nameText->setText(T(rides.at(index()).nameKey));
}

void HLSingleRide::buildUseRow(ui::Box row) {
    card.img = row.asRow().on(Surface::Card).itemFrame("ride", 140);
    const ui::Box lines = row.column(6).grow();
    card.nameText = lines.text("name", Style::Heading).fontSize(30).left();
    passLvText = lines.text("skip").fontSize(24).left();

    // The countdown lies under the button, which turns invisible while it runs.
    const ui::Box slot = row.stack().width(176);
    const auto cooldown = slot.stack().on(Surface::Pill).into(cdTrans).amount("cooldown", "Icons/clock", Style::Small);
    passBtn = slot.button("passBtn", "RideUse", Tone::Go, [this] { useBtnTapped(); }).priced("Icons/gold");
    countDown = passBtn->node().add<HLCountDown>(cat("Ride", index() + 1));
    countDown->cdTimeText = cooldown;
}

void HLSingleRide::readRecord() {
    // A ride may have no record yet, which counts as not owned at level 0.
    const auto record = SDDataManager::getRide(index());
    isSold = record && record->isOwned;
    itemUpLv = record ? record->upLv.get() : 0;
    card.img->show(cat("Reborn/ride/", index()), index() + 3, isSold ? cat("Lv.", itemUpLv + 1) : "");
}

// The first ride costs 100000; its first upgrade has Lv 1 and costs 100000 + 10 + 0 = 100010, its
// second 200000 + 20 + 1 = 200021.
Number HLSingleRide::getUpLvPrice(const Number& price, int Lv) {
    return price * static_cast<float>(Lv) + 10 * Lv + (Lv - 1) * (Lv - 1);
}

void HLSingleRide::initRide() {
    readRecord();
    isComplete() ? card.showUnavailable("MAX") : card.showPrice(nextPrice());
}

void HLSingleRide::BtnTapped() {
    panel<HLElfItemDetail>().initRideDetail(*this);
}

void HLSingleRide::buyBtnTapped() {
    if (!spendElfStones(nextPrice())) return;
    SDDataManager::setRideOwned(index());
    // isSold is still the state before this tap; initRide reads the new one at the end.
    if (isSold) SDDataManager::addRideLevel(index());
    showMessage(T(isSold ? "UpgradeSuccess" : "PurchaseSuccess"));
    initRide();
}

void HLSingleRide::initRideUse() {
    readRecord();
    card.img->node().grey = !isSold;
    passLvText->setText(cat(T("C7PassLv6"), isSold ? skip() : 0));
    passBtn->setPrice(isSold ? "Icons/gold" : Sprite(), isSold ? coinNum.ToString() : T("C7PassLv7"));
    passBtn->setTone(isSold ? Tone::Go : Tone::Plain);
    if (isSold) countDown->initState();
    // Read after initState, which has to set up the countdown of an owned ride first.
    const bool resting = countDown->remainT > 0;
    cdTrans->setActive(resting);
    // The button's node also carries countDown, so it is hidden by its alpha and stays active.
    passBtn->node().alpha = resting ? 0 : 1;
}

void HLSingleRide::useBtnTapped() {
    if (!isSold) return showMessage(T("C7ForgeText9"));
    if (SDDataManager::GetCoin() < coinNum) return showMessage(T("CoinsNotEnough"));
    if (!requireConfirmedClock()) return;

    gameManager().gameType = SDConstants::GameType::Normal;
    const int passed = SDDataManager::GetMaxPassLevel();
    const int best = SDDataManager::GetNewBestLevel();
    if (passed >= best) return showMessage(T("MAX"));
    // With 20 floors passed, a best of 45 and a skip of 30, the ride would reach 50, so it asks
    // first and then stops at 45 for the full fee. Landing exactly on the best level asks as well.
    if (passed + skip() < best) return rideTo(passed + skip());
    askToConfirm(T("C7PassLv8"), [this, best] { rideTo(best); });
}

// The refresh time, gold and floor are saved before the panel is redrawn, because initRidePanel
// runs initRideUse on every ride, this one included. The level select is redrawn only if it is
// found.
void HLSingleRide::rideTo(int floor) {
    countDown->saveRefreshTime();
    SDDataManager::SubCoin(coinNum);
    SDDataManager::SetMaxPassLevel(floor);
    showMessage(T("UseSuccess"));
    panel<HLRidePanel>().initRidePanel();
    if (SDLevelSelect* levelSelect = findPanel<SDLevelSelect>()) {
        levelSelect->initLevelSelect();
        levelSelect->refreshProgress();
    }
}

}  // namespace game
