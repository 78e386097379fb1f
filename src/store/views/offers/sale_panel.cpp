/*
 * Sells fixed packs of materials for gems, with a purchase count per pack that starts again each
 * day. The panel gives each card its index, and the card's initSale derives price, goods, text and
 * button state from the packs table and the saved counts. A purchase changes the saved count and
 * runs initSale again. When the countdown ends, update calls initSalePanel, which clears the
 * counts once the date has changed.
 */
#include "store/views/offers/sale_panel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "forge/rules/special_materials.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/date_time.h"
#include "home/rules/currencies.h"
#include "store/rules/offer_tables.h"
#include "store/views/rewards.h"

namespace game {
namespace {

enum class Ware { Medals, ForgeMaterials, WakeStones };

struct Pack {
    int gems;
    Ware ware;
    int level;
    int count;
    int dailyLimit;
};

// A pack's position is its identity: it also picks the saved count and the picture under
// Store/sale/. Moving a row would attach the counts and pictures to other goods.
constexpr std::array<Pack, 10> packs{{
    {28, Ware::Medals, 1, 50, 10},
    {48, Ware::ForgeMaterials, 1, 500, 10},
    {68, Ware::Medals, 2, 50, 10},
    {98, Ware::ForgeMaterials, 2, 500, 10},
    {98, Ware::Medals, 3, 50, 5},
    {298, Ware::ForgeMaterials, 3, 500, 5},
    {198, Ware::Medals, 4, 100, 5},
    {480, Ware::ForgeMaterials, 4, 500, 3},
    {680, Ware::ForgeMaterials, 5, 500, 3},
    {980, Ware::WakeStones, 0, 500, 3},
}};

// The count applies to each id returned, so a forge pack of 500 gives 500 of every material of its
// level. Wake stones ignore the level.
std::vector<int> materialsOf(const Pack& pack) {
    if (pack.ware == Ware::WakeStones) return {awakeStoneId};
    if (pack.ware == Ware::Medals) return {ancientMedalId(pack.level)};
    const auto ids = forgeMaterialIds(pack.level);
    return {ids.begin(), ids.end()};
}

std::string describe(const Pack& pack) {
    if (pack.ware == Ware::ForgeMaterials) return T("C5_Sale4", pack.level, pack.count);
    const std::string name = pack.ware == Ware::Medals ? T(cat("古代勋章 LV.", pack.level)) : T("觉醒石");
    return cat(name, "<color=#FFE35A> x", pack.count, "</color>");
}

}  // namespace

void HLSingleSale::build(Node& root) {
    const auto card = ui::Box(root).asColumn(6).on(Surface::Card);
    iconImg = card.icon({}, 120);
    rewardText = card.stack().on(Surface::Wood).height(76).text("reward", Style::Light).fontSize(22);
    buyTimeText = card.text("bought", Style::Note).fontSize(20);
    buyBtn = card.button("buyBtn", "", Tone::Magic, [this] { buyBtnTapped(); }).small();
}

void HLSingleSale::initSale() {
    const Pack& pack = packs.at(saleIndex);
    reqGemNum = pack.gems;
    rewardMateriallNum = pack.count;
    rewardIDs = materialsOf(pack);
    buyTimes = settings().saleItemsBuyTimes[saleIndex];

    iconImg->setSprite(cat("Store/sale/", saleIndex));
    rewardText->setText(describe(pack));
    buyTimeText->setText(cat(T("C5_Sale3"), buyTimes, "/", pack.dailyLimit));
    buyBtn->setText(cat(gemMark, reqGemNum));
    // With a limit of 10, the button works at 9/10 and goes dead at 10/10.
    buyBtn->setInteractable(buyTimes < pack.dailyLimit);
}

void HLSingleSale::buyBtnTapped() {
    if (!requireGemsOrOfferStore(reqGemNum)) return;
    // Goods and count are settled before the gems are spent, because spending gems saves the game.
    // The refresh comes last, to show the new count.
    giveMaterials();
    ++settings().saleItemsBuyTimes[saleIndex];
    SDDataManager::ChangeGem(-reqGemNum);
    initSale();
}

void HLSingleSale::giveMaterials() const {
    for (const int id : rewardIDs) rewardMaterial(id, rewardMateriallNum);
}

void HLSalePanel::build(Node& root) {
    const auto page =
        ui::window(root, "SaleTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    cdTimeText = page.stat("countdown", "SaleRestock", "Icons/hourglass");
    const auto grid = page.scrollGrid("packs", 2).box();
    for (std::size_t index = 0; index < packs.size(); ++index)
        saleItems.push_back(grid.add<HLSingleSale>(cat("pack", index)));
}

void HLSalePanel::saleBtnTapped() {
    show();
    initSalePanel();
}

void HLSalePanel::initSalePanel() {
    // The stored day differs on the first opening of a new day, and only then are the counts
    // cleared.
    if (settings().lastSaleRefeshTime != todayText()) {
        settings().lastSaleRefeshTime = todayText();
        std::ranges::fill(settings().saleItemsBuyTimes, 0);
    }
    const DateTime now = DateTime::now();
    // At 22:30:00 this gives 5400.
    remainT = std::trunc((now.date().addDays(1) - now).totalSeconds());
    cdTimeText->setText("");
    for (int index = 0; index < std::ssize(saleItems); ++index) {
        saleItems[index]->saleIndex = index;
        saleItems[index]->initSale();
    }
}

void HLSalePanel::update() {
    if (remainT < 0) return;
    remainT -= world().time().delta;
    cdTimeText->setText(countdownText(remainT));
    // Dropping the fraction can end the countdown just before midnight. The date is then unchanged
    // and remainT becomes 0, so this repeats on the next frames until the new day begins.
    if (remainT <= 0) initSalePanel();
}

}  // namespace game
