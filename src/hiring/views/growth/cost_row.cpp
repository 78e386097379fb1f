/*
 * Lays out one cost of a growth and fills it, either from the caller's values or from the material
 * table. showMaterial() looks the id up and hands the result to show(), which does the common
 * work. Nothing is paid here: the row just compares what is needed with what is owned.
 */
#include "hiring/views/growth/cost_row.h"

#include "data/rules/data_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/rules/tinted_text.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"

namespace game {

void CostRow::build(Node& root) {
    const auto row = ui::Box(root).asRow().on(Surface::Card).padding({12, 10, 22, 10});
    const auto picture = row.itemFrame("badgeImg", 92).into(badgeImg);
    if (onTap_) picture.box().tappable(onTap_);
    const auto words = row.column(2).grow();
    badgeName = words.text("name", Style::Heading).fontSize(28).left();
    badgeOwnNumText = words.text("owned", Style::Small).fontSize(24).left();
    badgeReqNumText = row.text("needed", Style::Value).fontSize(34);
}

void CostRow::show(Sprite picture, int rarity, const std::string& name, const Number& needed,
                   const Number& owned) const {
    badgeImg->show(picture, rarity);
    badgeName->setText(name);
    badgeReqNumText->setText(cat("X", needed.ToString()));
    // Owning exactly the needed amount is enough: 5 of 5 is good, 4 of 5 is bad.
    badgeReqNumText->color = owned >= needed ? ui::colors::good : ui::colors::bad;
    badgeOwnNumText->setText(T("MaterialNumOwned", hiring::getTextColor(needed, owned)));
}

bool CostRow::showMaterial(int id, int needed) const {
    const Row row = SDDataManager::ReadFromCSV("material").findById(id);
    if (!row) return false;
    show(materialSprite(id), row.integer("rarity"), T(row["name"]), needed, SDDataManager::getMaterialNum(id));
    // Replaces the text that show() made through Number with the plain integer; the colour set
    // there stays.
    badgeReqNumText->setText(cat("X", needed));
    return true;
}

void CostRow::createMaterialDropHint(int id) {
    const Row row = SDDataManager::ReadFromCSV("material").findById(id);
    // An id that the table lacks is reported as floor 0.
    showMessage(T("BADGE_DROP_HINT", row ? row.integer("minLV") : 0));
}

}  // namespace game
