/*
 * Lays out one item's details and fills them from its row. `show` is the way in: it writes the
 * parts common to all kinds, then adds stats, effects and careers for equipment, or a description
 * for materials. The sheet is reused from item to item, so each part that doesn't apply has to be
 * cleared or hidden.
 */
#include "forge/views/items/item_sheet.h"

#include "forge/views/items/equip_up_times.h"
#include "home/rules/progress.h"
#include "inventory/rules/item_stats.h"

namespace game {
namespace {

/// By kind.
constexpr std::array kindWords{"Amor", "Weapon", "Ring", "Item", "Material"};

}  // namespace

// The first word is the column in the item's row and also names the icon, so "hp" reads `hp` and
// shows "Icons/hp". `statTexts` follows this order.
const std::array<ItemSheet::MainStat, 4> ItemSheet::mainStats{
    {{"hp", "StatHp", SDDataManager::getHpPerc},
     {"str", "StatStr", SDDataManager::getStrPerc},
     {"mp", "StatMp", SDDataManager::getMpPerc},
     {"mgDamage", "StatMgDamage", SDDataManager::getMgDmgPerc}}};

void ItemSheet::build(Node& root) {
    const auto sheet = ui::Box(root).asColumn();
    const auto header = sheet.row(20);
    itemUpTimes = HLEquipUpTimes::addTo(header.itemFrame("item", 140).into(frame).box());
    const auto titles = header.column(4).grow();
    itemName = titles.text("name", Style::Heading).left();
    const auto facts = titles.row();
    itemType = facts.text("kind", Style::Note).fontSize(24);
    levelText = facts.text("level", Style::Value);
    suitCareerText = titles.text("careers", Style::Note).left();

    const auto stats = sheet.column(6).into(statusPanel);
    for (std::size_t i = 0; i < mainStats.size(); ++i) {
        statTexts[i] = stats.stat(mainStats[i].column, mainStats[i].key, cat("Icons/", mainStats[i].column));
    }
    itemDes = sheet.column().on(Surface::Card).padding(18).minHeight(90).centred().text("description").fontSize(24);
}

// A potion's description is not written here, so the text of the previous item stays until the
// caller sets it, as `HLForgeSuccess::showItem` does.
void ItemSheet::show(ForgeType kind, const Row& row) {
    frame->show(itemPicture(kind, row), row.integer("rarity"));
    // The row carries no refine count here, so the badge starts hidden.
    itemUpTimes->initequipUpNum(0);
    itemName->setText(itemDisplayName(kind, row));
    itemType->setText(T(kindWords.at(static_cast<std::size_t>(kind))));
    levelText->setText("LV." + row["level"]);
    statusPanel->setActive(isEquipment(kind));
    // Clears the careers of the item before; only equipment sets them again.
    setSuitCareerText("");
    if (isEquipment(kind)) setStatus(kind, row);
    if (kind == ForgeType::Material) {
        const std::string summons = SDDataManager::getFiveRareKnightStoneDes(row.integer("id"));
        itemDes->setText(summons.empty() ? T("MaterialDesText") : summons);
    }
}

void ItemSheet::setStatus(ForgeType kind, const Row& row) const {
    for (std::size_t i = 0; i < mainStats.size(); ++i)
        statTexts[i]->setText(row.number(mainStats[i].column).ToString());
    const std::string effects = equipEffectsText(row);
    itemDes->setText(effects.empty() ? T("EquipDesText") : effects);
    // The `game::` is needed because the member of the same name hides the function.
    setSuitCareerText(game::suitCareerText(equipTypeFor(kind), equipTypeOf(equipTypeFor(kind), row["type"])));
}

void ItemSheet::setSuitCareerText(std::string text) const {
    // Tested before the text is moved from, as its content can't be relied on afterwards.
    suitCareerText->setActive(!text.empty());
    suitCareerText->setText(std::move(text));
}

}  // namespace game
