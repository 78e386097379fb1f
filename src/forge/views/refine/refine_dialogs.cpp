/*
 * Implements the two windows around a refine: one lists the items that fit the current slot, the
 * other shows what the refine changes. The chooser reads the slot number and the refinement from
 * the refine panel each time it is filled, so both must be set before initEquipSelect runs. The
 * result window works from the item's table row and the refine count it is given, and reads
 * nothing from the bag.
 */
#include "forge/views/refine/refine_dialogs.h"

#include "forge/views/items/equip_up_times.h"
#include "forge/views/items/item_sheet.h"
#include "forge/views/refine/refine_panel.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_item.h"
#include "knights/views/cards/stat_list.h"

namespace game {

void EquipUpSelect::build(Node& root) {
    const auto page = ui::window(root, "RefineChoose", {.onClose = [this] { closeBtnTapped(); }, .height = 900});
    const auto list = page.scrollGrid("items", 3).into(scrollRect);
    const auto hint = ui::Box(list.node()).column().at(Anchor::Centre).width(480).into(emptyEquipPanel);
    hint.icon("Icons/search", 110);
    hint.label("RefineNoItems");
}

void EquipUpSelect::initEquipSelect() {
    // Indexed by the numeric value of ForgeType, so the order must follow that enum and not the
    // order of the tabs. A value past the last entry makes at() throw.
    static constexpr std::array fills{&SDSingleItem::InitArmor, &SDSingleItem::InitSword, &SDSingleItem::InitStone};
    const Refinement& refinement = equipUpPanel->refinement;
    const std::vector<EquipStack> stacks = refinement.candidatesFor(equipUpPanel->currSelectEquipIndex);
    itemsCount = static_cast<int>(stacks.size());
    refeshEmptyEquipPanel(stacks.empty());
    uiEffects().ScrollToTopNoDelay(*scrollRect);

    // Cells are kept between openings. Hiding them first removes leftovers when the new list is
    // shorter than the last one.
    for (const auto& item : items) item->setActive(false);
    // At most one page of cells is filled, even when itemsCount is larger. A new cell is made only
    // when the pool has none left for this index.
    for (int i = 0; i < std::min(itemsCount, SDConstants::equipNumPerPage); ++i) {
        if (i == std::ssize(items))
            items.push_back(
                ui::Box(scrollRect->content()).add<SDSingleItem>(cat("cell", i), SDSingleItem::Look::Equipment));
        SDSingleItem& cell = *items[i];
        cell.setActive(true);
        cell.itemLevel = stacks[i].shownLevel();
        cell.itemUpLv = stacks[i].upLv;
        cell.itemNum = stacks[i].num;
        (cell.*fills.at(static_cast<std::size_t>(refinement.type)))(stacks[i].id, stacks[i].upLv);
    }
}

void EquipUpResult::build(Node& root) {
    const auto page = ui::window(root, "RefineDone", {.width = 620});
    sheet = page.add<ItemSheet>("sheet");
    page.button("closeBtn", "OK", Tone::Go, [this] { closeBtnTapped(); }).width(280);
}

void EquipUpResult::intEquipUpResult(ForgeType type, int id, int upLv) {
    const Row row = itemRow(type, id);
    if (!row) return;
    sheet->show(type, row);
    sheet->itemUpTimes->initequipUpNum(upLv + 1);
    sheet->levelText->setText(cat("LV.", row.integer("level") + upLv));
    for (std::size_t i = 0; i < ItemSheet::mainStats.size(); ++i) {
        const ItemSheet::MainStat& stat = ItemSheet::mainStats[i];
        // Relic percentages become a factor: 15 gives 1.15, which turns a column value of 200 into
        // 230. A sum of zero or less leaves the column's number as it is.
        const float bonus = 1 + static_cast<float>(stat.relicPercent()) / 100;
        const Number base = bonus > 1 ? row.number(stat.column) * bonus : row.number(stat.column);
        // Both sides use the same base, so the difference comes from the refine alone: for an upLv
        // of 2 it compares the stat at 2 and at 3.
        sheet->statTexts[i]->setText(statChangeText(refinedStat(base, upLv), refinedStat(base, upLv + 1)));
    }
}

}  // namespace game
