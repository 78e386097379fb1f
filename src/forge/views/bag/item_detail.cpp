/*
 * Fills the item dialog and sells from it. A bag cell sets `type` and `bagItem` and calls
 * `initBagItemDetail`, which works out the price of one piece and switches on the actions that
 * fit; a worn item goes through `initEquipItemDetail` and has no actions. Sales lower the cell's
 * count and the stock together, then pay the coins. Closing refills the bag, which may put another
 * stack into the same cell, so whatever is needed from `bagItem` must be read before that.
 */
#include "forge/views/bag/item_detail.h"

#include "forge/rules/special_materials.h"
#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/items/equip_up_times.h"
#include "forge/views/items/item_sheet.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_item.h"
#include "knights/rules/roster.h"

namespace game {
namespace {

/// "120(100)": with the relics' bonus, and without.
std::string statWithRelics(const Number& value, int percent) {
    if (percent < 1) return value.ToString();
    const std::string raised = (value * (static_cast<float>(percent) / 100 + 1)).ToString();
    // With value 100 and 20 percent, 100 * 1.2 gives 120(100). A stat of 0 is shown without
    // brackets, as there is nothing to compare.
    return value > 0 ? cat(raised, '(', value.ToString(), ')') : raised;
}

}  // namespace

void HLBagItemDetail::build(Node& root) {
    const auto close = [this] { closeBtnTapped(); };
    const auto page = ui::window(root, "", {.onClose = close, .width = 620, .onBackdrop = close});
    sheet = page.add<ItemSheet>("sheet");
    subText = ui::Box(*sheet->statusPanel).label("BagRelicNote", Style::Note);

    // One parent for all the actions, so a worn item can hide them with a single call.
    const auto actions = page.column().into(controls);
    useBtn = actions.button("useBtn", "Use", Tone::Go, [this] { useBtnTapped(); })
                 .icon("Icons/potion")
                 .sound(static_cast<int>(Sound::RecoverMp));
    summonBtn =
        actions.button("summonBtn", "BagSummon", Tone::Magic, [this] { summonBtnTapped(); }).icon("Icons/summon");
    resolveBtn = actions.button("resolveBtn", "BagDecompose", Tone::Magic, [this] { resolveBtnTapped(); })
                     .icon("Icons/wakeStone");
    const auto selling = actions.buttonRow();
    sellOneBtn = selling.button("sellOneBtn", "Sell1", Tone::Gold, [this] { sellOneBtnTapped(); }).priced("Icons/gold");
    sellAllBtn =
        selling.button("sellAllBtn", "BagSellAll", Tone::Danger, [this] { sellAllBtnTapped(); }).priced("Icons/gold");

    buildSummon(root);
}

void HLBagItemDetail::initBagItemDetail() {
    controls->setActive(true);
    // Hidden first, since the kind's own init below turns on only those that apply and would
    // otherwise leave one from the last item.
    for (const auto& button : {useBtn, summonBtn, resolveBtn}) button->setActive(false);
    const Row row = itemRow(kind(), bagItem->itemId);
    if (!row) return;

    // Must precede the inits below: the potion's use button and the selling buttons both depend on
    // it.
    sellPrice = getSellPriceBySellPrice(row.number("buyPrice-gold"));
    if (isEquipment(kind())) initEquipment(kind(), row, bagItem->itemLevel, bagItem->itemUpLv);
    if (kind() == ForgeType::Potion) initPotionDetail(row);
    if (kind() == ForgeType::Material) initMaterialDetail(row);
    refreshBtnStates();
    refreshRelicNote();
}

void HLBagItemDetail::initEquipItemDetail() {
    controls->setActive(false);
    // `Hero` stands for no piece of equipment, so there is no row to look up.
    if (equipType == SDConstants::ItemsType::Hero) return;
    const ForgeType equipKind = forgeTypeFor(equipKindOf(equipType));
    if (const Row row = itemRow(equipKind, equipItem->itemId))
        initEquipment(equipKind, row, equipItem->itemLevel, equipItem->itemUpLv);
    refreshRelicNote();
}

void HLBagItemDetail::initEquipment(ForgeType equipKind, const Row& row, int lv, int upLv) {
    sheet->show(equipKind, row);
    sheet->levelText->setText(cat("LV.", lv));
    sheet->itemUpTimes->initequipUpNum(upLv);
    for (std::size_t i = 0; i < ItemSheet::mainStats.size(); ++i) {
        const ItemSheet::MainStat& stat = ItemSheet::mainStats[i];
        // Refinement is applied first and the relic bonus on top of the refined value. The number
        // in brackets is therefore the refined one, not the one in the table.
        sheet->statTexts[i]->setText(statWithRelics(refinedStat(row.number(stat.column), upLv), stat.relicPercent()));
    }
    // Comes after `show` and the loop, to overwrite or hide what they have filled in for the
    // placeholder item.
    if (row.integer("id") == placeholderItemId) {
        sheet->statusPanel->setActive(false);
        sheet->setSuitCareerText("");
        sheet->itemDes->setText(T("SpecialItem"));
    }
}

void HLBagItemDetail::initPotionDetail(const Row& row) {
    sheet->show(ForgeType::Potion, row);
    sheet->levelText->setText(cat(T("LV."), bagItem->itemLevel));
    sheet->itemDes->setText(SDDataManager::GetPotionDes(T(row["des"]), row["special"], true));
    // Kept in the dialog because the effect is needed later, when a knight has been chosen and the
    // use confirmed.
    potion = PermanentPotion::parse(row["special"]);
    useBtn->setActive(sellPrice > 0 && row.integer("canUseInGame") != 1);
}

void HLBagItemDetail::initMaterialDetail(const Row& row) {
    const int id = row.integer("id");
    sheet->show(ForgeType::Material, row);
    // The three tests run from general to special, and a later match replaces the text of an
    // earlier one.
    if (row["materialType"] == "badge") sheet->itemDes->setText(T("MaterialBadgeDesText", row["rarity"]));
    if (id == awakeStoneId) sheet->itemDes->setText(T("AwakeStoneHint"));
    if (awakeStoneNum(id) > 0) sheet->itemDes->setText(T("Decompose", awakeStoneNum(id)));

    // Brings the ownership flags up to date before the next line reads one. There the stone test
    // comes first, so the subtraction is used as a knight number only for real summon stones.
    checkRareKnightOwnState();
    summonBtn->setActive(isSummonStone(id) && !specialKnightOwned(id - firstSummonStoneId));
    resolveBtn->setActive(awakeStoneNum(id) > 0);
}

void HLBagItemDetail::refreshRelicNote() const {
    // Depends on the relics alone, not on the item shown: one bonus above 0 is enough.
    subText->setActive(
        std::ranges::any_of(ItemSheet::mainStats, [](const auto& stat) { return stat.relicPercent() > 0; }));
}

void HLBagItemDetail::refreshBtnStates() const {
    // Only weapons and potions are labelled as not for sale at price 0. For other kinds,
    // `sellOneBtnTapped` itself turns a zero price away.
    const bool unsaleable = sellPrice == 0 && (kind() == ForgeType::Handheld || kind() == ForgeType::Potion);
    sellOneBtn->setText(T(unsaleable ? "NoSold" : "Sell1"));
    sellOneBtn->setInteractable(!unsaleable && bagItem->itemNum > 0);
    sellOneBtn->price->setText(sellPrice.ToString());
    sellOneBtn->price->node().parent()->setActive(!unsaleable);
    // Offered from two pieces up, as for a single one it would equal the other button. Four pieces
    // at 30 show 120.
    sellAllBtn->setActive(!unsaleable && bagItem->itemNum > 1);
    sellAllBtn->price->setText((sellPrice * static_cast<float>(bagItem->itemNum)).ToString());
}

// Takes pieces from both the cell's count and the stock. Taking the last one closes the dialog and
// refills the bag, so callers must not rely on `bagItem` still holding the same stack afterwards.
void HLBagItemDetail::takeFromStack(int count) {
    bagItem->itemNum -= count;
    removeItems(kind(), bagItem->itemId, bagItem->itemUpLv, count);
    bagItem->itemNum < 1 ? closeBtnTapped() : refreshBtnStates();
}

void HLBagItemDetail::sellOneBtnTapped() {
    if (!takesTaps() || sellPrice == 0 || bagItem->itemNum < 1) return;
    takeFromStack(1);
    SDDataManager::AddCoin(sellPrice);
    showMessage(cat(T("GetCoins"), ' ', sellPrice.ToString()));
}

void HLBagItemDetail::sellAllBtnTapped() {
    if (!takesTaps()) return;
    // Worked out before `takeFromStack`, which brings the count down to 0.
    const Number total = sellPrice * static_cast<float>(bagItem->itemNum);
    takeFromStack(bagItem->itemNum);
    SDDataManager::AddCoin(total);
    showMessage(T("GetCoins") + total.ToString());
}

void HLBagItemDetail::quickSellAllBtnTapped() {
    // `sellPrice` can belong to another item here, because this path skips `initBagItemDetail`;
    // the cell gives the price of its whole stack instead. The dialog is not open either, so
    // `takesTaps` is not asked.
    const Number total = bagItem->getSellPrice();
    removeItems(kind(), bagItem->itemId, bagItem->itemUpLv, bagItem->itemNum);
    SDDataManager::AddCoin(total);
    showMessage(cat(T("GetCoins"), ' ', total.ToString()));
    closeWithNoAnim();
}

void HLBagItemDetail::closeBtnTapped() {
    hide();
    refillBag();
}

void HLBagItemDetail::closeWithNoAnim() {
    setActive(false);
    refillBag();
}

void HLBagItemDetail::refillBag() const {
    // The dialog also serves worn items, so the bag may not be open and then needs no refill.
    if (HLBagPanel* bag = bagPanel.ifShown()) bag->initBagPanel();
}

}  // namespace game
