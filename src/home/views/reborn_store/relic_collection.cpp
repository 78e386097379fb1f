/*
 * Fills a read-only grid of relics, and resets the player's progress in exchange for one relic.
 * SDRelicUpgrade builds one SDRelic per index, and each time it is enabled copies the owned level
 * from the saved records before initRelic looks up the rest in the relic table. SDRelicSelect
 * writes only to the saved data, so the grid shows its result when it is next enabled.
 */
#include "home/views/reborn_store/relic_collection.h"

#include "home/rules/progress.h"
#include "home/rules/reincarnation.h"
#include "home/rules/relics.h"

namespace game {

void SDRelic::build(Node& root) {
    const ui::Box cell = ui::Box(root).asColumn(2);
    relicImg = cell.itemFrame("relic");
    relicName = cell.text("name", Style::Note).fontSize(19).top().height(50);
}

void SDRelic::initRelic() {
    for (const Row& row : SDDataManager::ReadFromCSV("relic")) {
        // An index without a row leaves the cell as it was built or last drawn.
        if (row.integer("index") != index) continue;
        maxLv = row.integer("maxLevel");
        valPerLv = row.integer("valPerLevel");
        const bool owned = currentLv > 0;
        relicImg->show(cat("Sprites/RelicImage/relic_", index), owned ? row.integer("rarity") : 0,
                       owned ? cat(T("LV."), currentLv) : "");
        relicImg->picture->color = owned ? Color::white() : ui::colors::outline.withAlpha(0.45F);
        relicName->setText(T(row["name"]));
    }
}

void SDRelicUpgrade::build(Node& root) {
    const auto page = ui::window(root, "RelicCollection",
                                 {.onClose = [this] { closeRelicUpgrade(); }, .height = ui::metrics::windowHeight});
    const auto grid = page.scrollGrid("relics", 4);
    for (int index = 0; index < SDConstants::elfStoreStoneNum; ++index) {
        relics.push_back(grid.box().add<SDRelic>(cat("relic", index), index));
    }
}

void SDRelicUpgrade::onEnable() {
    for (const Ref<SDRelic>& relic : relics) {
        const auto record = SDDataManager::getRelics()[relic->index];
        // Stored levels start at 0, so a newly bought relic shows level 1, and 0 is left to mean
        // that it is not owned.
        relic->currentLv = record->isOwned ? record->upLv + 1 : 0;
        relic->initRelic();
    }
}

void SDRelicSelect::clearData() {
    SDDataManager::SetDimension(SDDataManager::GetDimension() + 1);
    setActive(false);
    SDDataManager::clearEquipments();
    SDDataManager::SetCoin(0);
    SDDataManager::SetMaxPassLevel(1);
}

void SDRelicSelect::choose(int relicId) {
    clearData();
    SDDataManager::setRelicOwned(relicId);
}

}  // namespace game
