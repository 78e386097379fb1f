/*
 * Builds a list cell for a knight or a piece of equipment and fills it from a record or a table
 * row. The look given to the constructor decides which half exists: knight cells draw through a
 * `KnightCard`, equipment cells through an item frame, so each fill must match the look. Cells can
 * be filled again, and an empty place can later take a knight.
 */
#include "inventory/views/cells/single_item.h"

#include <array>

#include "forge/views/items/equip_up_times.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_badges.h"
#include "knights/views/cards/knight_card.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

void SDSingleItem::build(Node& root) {
    const ui::Box cell(root);
    if (look_ != Look::SmallKnight) {
        button = cell.tappable([this] { look_ == Look::Employer ? hireBtnTapped() : BtnTapped(); });
        // An empty place disables the button, and the cell should not turn grey for that.
        button->greyWhenDisabled = false;
    }
    if (look_ == Look::Equipment) {
        buildEquipment(cell);
    } else {
        buildKnight(cell);
    }
    selection = cell.selection();
}

void SDSingleItem::buildKnight(ui::Box cell) {
    KnightCard::Options options;
    // Options not named here keep their defaults; the other looks use the defaults throughout.
    if (look_ == Look::RosterKnight) options = {.height = rosterKnightHeight};
    if (look_ == Look::SmallKnight) options = {.height = 170, .withFightForce = false, .withState = false};
    card = cell.asStack().add<KnightCard>("card", options);
    // These refer to the card's own texts, so a change through the cell shows on the card.
    nameText = card->nameText;
    levelText = card->levelText;
    if (look_ == Look::KnightToPick) {
        const auto info = cell.group("infoBtn").size(60).at(Anchor::BottomLeft, {-4, 74});
        info.tappable([this] { HeroInfoBtnTapped(); });
        info.icon("Icons/info", 38).at(Anchor::Centre);
    }
}

void SDSingleItem::buildEquipment(ui::Box cell) {
    cell.asColumn(2).on(Surface::Card).padding({8, 10, 8, 8}).height(166);
    const auto item = cell.itemFrame("item", 104).hug();
    itemImg = item->picture;
    frameImg = item->frame;
    levelText = item->corner;
    numText = item->count;
    equipUpTimes = HLEquipUpTimes::addTo(item.box());
    nameText = cell.text("name", Style::Note).fontSize(19).grow();
}

void SDSingleItem::InitKnight(const QVRHeroData& knight) {
    type = SDConstants::ItemsType::Hero;
    itemId = knight.id;
    itemHashcode = knight.hashCode;
    card->showKnight(knight);
    // Undoes `showEmptyPlace` when the cell is used again. A small knight has no button.
    if (button) button->setInteractable(true);
}

void SDSingleItem::InitHero(const QVRHeroData& knight) {
    // The general fill goes first; the name and badges set below then replace what it showed.
    InitKnight(knight);
    // The record may hold the name's key, or the name as it read when the knight was hired.
    nameText->setText(hasText(knight.name) ? T(knight.name) : knight.name.get());
    card->knightWakeNum->initWakeNum(0);
    card->knightPromoteNum->initDiaNum(0);
}

void SDSingleItem::showEmptyPlace() {
    // Only the hash code is cleared; `itemId` and `type` keep their earlier values.
    itemHashcode = 0;
    card->showEmpty("Knights/unknownKnight");
    if (button) button->setInteractable(false);
}

void SDSingleItem::showEquipment(SDConstants::ItemsType kind, int id, int upLv) {
    type = kind;
    const Row row = equipmentRow(equipKindOf(kind), id);
    // Without a row the cell keeps its former picture, texts and id, though `type` has already
    // changed.
    if (!row) return;
    itemId = id;
    itemUpLv = upLv;
    itemImg->setSprite(equipmentSprite(row));
    frameImg->setSprite(SLEffectManager::frameOf(SLEffectManager::Instance().equipFrameSps, row.integer("rarity")));
    equipUpTimes->initequipUpNum(upLv);
    nameText->setText(SDDataManager::getEquipNameTranslation(row["name"]));
    levelText->setText(cat(T("LV."), itemLevel));
    // Three copies show "X3", a single one shows no count.
    numText->setText(itemNum == 1 ? "" : cat("X", itemNum));
}

// The state is the index: 0 gives "空闲中" and 4 gives "招募中". A number outside 0 to 4 gives an empty
// text.
std::string SDSingleItem::getStatustext(int state) {
    constexpr std::array texts = {"空闲中", "出战中", "派遣中", "任务中", "招募中"};
    return state >= 0 && state < std::ssize(texts) ? texts.at(state) : "";
}

}  // namespace game
