#include "store/views/merchant/store_item_detail.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_equip_item.h"
#include "store/views/merchant/store_panel.h"
#include "store/views/rewards.h"

namespace game {
namespace {

using SDConstants::ForgeType;

std::string describeMaterial(const Row& row) {
    std::string summonStone = SDDataManager::getFiveRareKnightStoneDes(row.integer("id"));
    if (!summonStone.empty()) return summonStone;
    return row["materialType"] == "badge" ? T("MaterialBadgeDesText", row["rarity"]) : T("MaterialDesText");
}

}  // namespace

void HLStoreItemDetail::build(Node& root) {
    const auto close = [this] { closeBtnTapped(); };
    const auto page = ui::window(root, "", {.onClose = close, .width = 600, .onBackdrop = close});
    const auto heading = page.row(18);
    item = heading.itemFrame("item", 148);
    const auto words = heading.column(4).grow();
    itemName = words.text("name", Style::Heading).left();
    itemType = words.text("kind", Style::Note).fontSize(24).left();
    levelText = words.text("level", Style::Value).left();

    const auto stats = page.grid(2, 8).into(statusPanel);
    itemHp = stats.stat("hp", "StatHp", "Icons/hp");
    itemAtk = stats.stat("str", "StatStr", "Icons/str");
    itemMp = stats.stat("mp", "StatMp", "Icons/mp");
    itemMgDamage = stats.stat("mgDamage", "StatMgDamage", "Icons/mgDamage");
    itemDes = page.stack().on(Surface::Well).padding(18).minHeight(110).text("description").fontSize(24);
    suitCareerText = page.text("careers", Style::Note);

    const auto buy = [this] { buyBtnTapped(); };
    buyBtn = page.button("buyBtn", "Buy", Tone::Go, buy).priced("Icons/gold").hug().minWidth(280);
    buyGemBtn = page.button("buyGemBtn", "Buy", Tone::Magic, buy).priced("Icons/gem").hug().minWidth(280);
}

void HLStoreItemDetail::initStoreItemDetail() {
    const int id = equipItem->itemId;
    if (equipItem->type == ForgeType::Potion) {
        if (const Row row = SDDataManager::ReadFromCSV("potion").findById(id)) initPotionDetail(row);
    } else if (equipItem->type == ForgeType::Material) {
        if (const Row row = SDDataManager::ReadFromCSV("material").findById(id)) initMaterialDetail(row);
    } else {
        const auto kind = static_cast<EquipType>(equipItem->type);
        if (const Row row = equipmentRow(kind, id)) initEquipDetail(kind, row);
    }
    refreshBtnStates();
}

void HLStoreItemDetail::showGift(EquipType kind, const Row& row) {
    equipItem = nullptr;
    show();
    initEquipDetail(kind, row);
    refreshBtnStates();
}

void HLStoreItemDetail::showHeading(Sprite picture, const Row& row, std::string name, std::string_view kindKey) {
    item->show(picture, row.integer("rarity"));
    itemName->setText(std::move(name));
    itemType->setText(T(kindKey));
    levelText->setText(T("LV.") + row["level"]);
    statusPanel->setActive(false);
    suitCareerText->setActive(false);
}

void HLStoreItemDetail::initEquipDetail(EquipType kind, const Row& row) {
    static constexpr std::array kindKeys{"盔甲", "手持", "饰品"};
    showHeading(equipmentSprite(row), row, SDDataManager::getEquipNameTranslation(row["name"]),
                kindKeys.at(static_cast<std::size_t>(kind)));
    statusPanel->setActive(true);
    itemHp->setText(row.number("hp").ToString());
    itemAtk->setText(row.number("str").ToString());
    itemMp->setText(row.number("mp").ToString());
    itemMgDamage->setText(row.number("mgDamage").ToString());

    std::string effects = equipEffectsText(row);
    if (effects.ends_with('\n')) effects.pop_back();
    itemDes->setText(effects.empty() ? T("EquipDesText") : effects);
    suitCareerText->setActive(true);
    suitCareerText->setText(game::suitCareerText(kind, equipTypeOf(kind, row["type"])));
}

void HLStoreItemDetail::initPotionDetail(const Row& row) {
    const int id = row.integer("id");
    showHeading(potionSprite(id), row, SDDataManager::getPotionNameById(id), "药水");
    itemDes->setText(SDDataManager::GetPotionDes(T(row["des"]), row["special"], false));
}

void HLStoreItemDetail::initMaterialDetail(const Row& row) {
    showHeading(materialSprite(row.integer("id")), row, T(row["name"]), "材料");
    itemDes->setText(describeMaterial(row));
}

bool HLStoreItemDetail::costsGold() const {
    return equipItem->type == ForgeType::Potion || equipItem->type == ForgeType::Material;
}

void HLStoreItemDetail::refreshBtnStates() {
    const bool forSale = equipItem && !equipItem->isSold;
    buyBtn->setActive(forSale && costsGold());
    buyGemBtn->setActive(forSale && !costsGold());
    if (!forSale) return;
    buyBtn->price->setText(equipItem->buyPrice.ToString());
    buyGemBtn->price->setText(cat(equipItem->buyGemPrice));
}

void HLStoreItemDetail::buyBtnTapped() {
    // The window still takes taps while it fades out.
    if (equipItem->isSold) return;
    if (costsGold() && SDDataManager::GetCoin() < equipItem->buyPrice) return showMessage(T("CoinsNotEnough"));
    if (!costsGold() && !requireGemsOrOfferStore(equipItem->buyGemPrice)) return;
    equipItem->buyBtnTapped();
    closeBtnTapped();
}

void HLStoreItemDetail::closeBtnTapped() {
    hide();
    if (auto* merchant = findPanel<HLStorePanel>()) merchant->updateGoods();
}

}  // namespace game
