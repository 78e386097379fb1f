/*
 * Runs the dialog that compares a list item with the one a knight wears in a slot, then equips,
 * replaces or removes it. InitEquipSelectPanel draws the worn item and the list; a tap on either
 * leads to initEquipDetailPanel, which stores the choice in the currEquip fields and isRemoveEquip
 * and fills the comparison. equipOrRemoveBtnTapped later acts on those stored fields, asking first
 * if the bag would overflow. After a change, refreshState reloads the knight's details, closes the
 * dialog and refreshes the knight lists.
 */
#include "inventory/views/equip/equip_select.h"

#include "forge/views/forging/forge_panel.h"
#include "forge/views/items/equip_up_times.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/cells/single_item.h"
#include "knights/views/cards/stat_list.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/page_controller.h"

namespace game {
namespace {

using SDConstants::ItemsType;

/// A stat of the comparison, in the order of its rows.
struct ComparedStat {
    const char* column;
    Number StatBlock::* value;
    // A whole percentage, such as 25 for a quarter more.
    int (*partyBonus)();

    // Turns the percentage into a multiplier: 25 gives 1.25, and 0 gives 1, which leaves the stat
    // as it is.
    [[nodiscard]] float factor() const { return static_cast<float>(partyBonus()) / 100.0F + 1.0F; }
};

// The position in this array is also the index into statRows, and the layout places its icons in
// the same order. Reordering one without the others puts numbers beside the wrong icon.
constexpr std::array<ComparedStat, 4> comparedStats = {{
    {"hp", &StatBlock::HP, &SDDataManager::getHpPerc},
    {"str", &StatBlock::STR, &SDDataManager::getStrPerc},
    {"mp", &StatBlock::MP, &SDDataManager::getMpPerc},
    {"mgDamage", &StatBlock::MGDamage, &SDDataManager::getMgDmgPerc},
}};

// Both arrays are indexed by the integer value of the slot's EquipType, so their order must follow
// that enum; at() throws for a kind beyond the third.
constexpr std::array titles = {"Armor", "Handheld", "Stone"};
constexpr std::array listTypes = {ItemsType::Armor, ItemsType::Sword, ItemsType::Stone};

using SkillSentences = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A word without an entry leaves the text as it was. Sentences are joined with no space between
// them.
void appendSentence(Text& text, std::string_view word, SkillSentences sentences) {
    for (const auto& [skill, sentence] : sentences) {
        if (skill == word) text.setText(cat(text.text(), sentence));
    }
}

// Gives an empty string only when both sides are zero, so an unchanged but nonzero effect is still
// listed. The words carry their own percent sign: 0 and 5 with "% chance to evade." give "0%->5%
// chance to evade."
std::string percentChange(int before, int after, std::string_view words) {
    return before != 0 || after != 0 ? cat(before, "%->", after, words) : "";
}

std::string percentChange(const Number& before, const Number& after, std::string_view words) {
    return before != 0 || after != 0 ? cat(before.ToString(), "%->", after.ToString(), words) : "";
}

}  // namespace

// Expects slot, heroHashcode and careerType to be set beforehand, since the worn item, the title
// and the list follow from them.
void SDEquipSelect::InitEquipSelectPanel() {
    const auto kind = static_cast<int>(kindOf(slot));
    resetScollViewPosition();
    titleText->setText(titles.at(kind));
    showWornItem();
    pageController->careerType = careerType;
    pageController->ItemsInit(listTypes.at(kind));
    // Hidden first so that the pane does not keep the item of an earlier slot. The last line opens
    // it again if something is worn, relying on the interactable state that showWornItem has just
    // set.
    equipDetailPanel->setActive(false);
    for (const auto& cell : pageController->items) cell->selection->setActive(false);
    if (equipedItemBtn->interactable()) equipedItemBtnTapped();
}

void SDEquipSelect::showWornItem() {
    const auto worn = wornItem(heroHashcode, slot);
    // A slot counts as empty both when there is no entry and when the entry has id 0.
    const bool isWorn = worn && worn->equipId != 0;
    const Row row = isWorn ? equipmentRow(kindOf(slot), worn->equipId) : Row();
    equipedItemBtn->setInteractable(isWorn);
    wornCaption_->setText(T(isWorn ? "WornNow" : "WornNothing"));
    equipedUpTimes->initequipUpNum(isWorn ? worn->equipUpLv.get() : 0);
    equipedItemLevel->setText(isWorn ? cat(T("LV."), worn->equipLv + worn->equipUpLv) : "");
    equipedItemName->setText(isWorn ? getEquipName(tableNameOf(kindOf(slot)), worn->equipId) : "");
    // The row is also empty for an id the table lacks, and then the blank sprite with rarity 0 is
    // drawn.
    equipedItem->show(row ? equipmentSprite(row) : "Sprites/empty", row ? row.integer("rarity") : 0);
    if (!isWorn) setEquipDetailPanelEmpty();
}

void SDEquipSelect::setEquipDetailPanelEmpty() {
    equipedOrRemoveBtn->setInteractable(false);
    equipedOrRemoveBtn->setText("");
    equipItem->show("Sprites/empty", 0);
    equipUpTimes->initequipUpNum(0);
    for (const auto& text : {equipName, levelText, heroStatus}) text->setText("");
    for (const StatRow& row : statRows) {
        for (const auto& text : {row.item, row.hero, row.changed}) text->setText("");
    }
}

// Needs a worn item, as worn is read without a check. showWornItem makes the button interactable
// only when there is one.
void SDEquipSelect::equipedItemBtnTapped() {
    const auto worn = wornItem(heroHashcode, slot);
    initEquipDetailPanel(worn->equipId, worn->equipLv + worn->equipUpLv, worn->equipUpLv, worn->equipType, true);
}

// Expects equipLv to include the refine level already, which is why the worn item's two levels are
// added by the caller. Everything the action button needs later is stored before the pane is
// drawn.
void SDEquipSelect::initEquipDetailPanel(int equipId, int equipLv, int equipUpLv, int equipType, bool isEquiped) {
    currEquipId = equipId;
    currEquipLv = equipLv;
    currEquipUpLv = equipUpLv;
    currEquipType = equipType;
    isRemoveEquip = isEquiped;
    for (const auto& cell : pageController->items) {
        // Id alone is not enough: the same item can be listed at several levels and refine levels.
        // For the worn item no list cell is highlighted.
        const bool shown = cell->itemId == equipId && cell->itemLevel == equipLv && cell->itemUpLv == equipUpLv;
        cell->selection->setActive(shown && !isEquiped);
    }
    // Fades in only from hidden, so moving from item to item does not replay the animation.
    if (!equipDetailPanel->activeSelf()) {
        equipDetailPanel->setScale(1);
        uiEffects().showAnimFadeIn(*equipDetailPanel);
    }
    equipedOrRemoveBtn->setInteractable(true);
    equipedOrRemoveBtn->setText(T(isEquiped ? "RemoveEquip" : "Equip"));
    equipedOrRemoveBtn->setTone(isEquiped ? Tone::Danger : Tone::Go);
    suitCareerText->setText("");

    const Row row = equipmentRow(kindOf(slot), equipId);
    if (!row) return;
    StatBlock item;
    item.initData(row.integer("level"), BaseStats::ofItem(row, equipUpLv), equipId, "");
    setEquipStatus(row);
    showEquipStatus(item);

    if (isEquiped) {
        // Taking an item off is compared as swapping it for an empty stat block, so the result is
        // the knight's stats minus the worn ones.
        StatBlock nothing;
        setEuipChangeStates(nothing);
        setEquipStatusChanged(item, nothing);
    } else {
        // getEquipPower is given whole numbers, hence the conversion. The result is kept for
        // changeSlot, which passes it to equip; the removal branch has no use for it.
        const auto whole = &Number::ConvertNumberToInt;
        currEquipFightForce = SDDataManager::getEquipPower(whole(item.HP), whole(item.STR), whole(item.MGDamage),
                                                           whole(item.MP), item.LEVEL + equipUpLv);
        setEuipChangeStates(item);
        setEquipStatusChanged(heroDetail->wornStats(slot), item);
    }
}

void SDEquipSelect::setEquipStatus(const Row& row) {
    equipItem->show(equipmentSprite(row), row.integer("rarity"));
    equipUpTimes->initequipUpNum(currEquipUpLv);
    equipName->setText(SDDataManager::getEquipNameTranslation(row["name"]));
    levelText->setText(cat("LV.", currEquipLv));
    suitCareerText->setText(game::suitCareerText(kindOf(slot), equipTypeOf(kindOf(slot), row["type"])));
    for (std::size_t i = 0; i < comparedStats.size(); ++i) {
        const ComparedStat& stat = comparedStats.at(i);
        // Starts from the raw table value because refinedStat applies the refine level below;
        // starting from the already refined stat block would count it twice.
        Number value = row.number(stat.column);
        if (stat.factor() > 1) value *= stat.factor();
        statRows.at(i).item->setText(refinedStat(value, currEquipUpLv).ToString());
    }
}

void SDEquipSelect::showEquipStatus(const StatBlock& item) const {
    const std::string effects = effectLines(item);
    heroStatus->setText(effects.empty() ? T("EquipDesText") : effects);
}

// The last column is the current stat plus the incoming item's share minus the worn item's, both
// scaled by the party bonus. With 100 now, a 10% bonus, 30 gained and 20 lost, it shows 100 + 33 -
// 22 = 111. Only a real gain is coloured; an equal or lower value stays white.
void SDEquipSelect::setEuipChangeStates(const StatBlock& incoming) {
    for (std::size_t i = 0; i < comparedStats.size(); ++i) {
        const ComparedStat& stat = comparedStats.at(i);
        const Number& now = (*heroDetail).*stat.value;
        const Number& gained = incoming.*stat.value;
        const Number& lost = heroDetail->wornStats(slot).*stat.value;
        const StatRow& row = statRows.at(i);
        row.hero->setText(now.ToString());
        row.changed->setText((now + gained * stat.factor() - lost * stat.factor()).ToString());
        setTextColor(*row.changed, gained > lost);
    }
}

void SDEquipSelect::setEquipStatusChanged(const StatBlock& before, const StatBlock& after) const {
    std::string text = percentChange(before.CRI, after.CRI, "% chance tp cause ");
    // Critical damage is listed only along with a critical chance, so it stays out when both
    // chances are zero.
    if (!text.empty()) text += cat(before.CRIDmg, "%->", after.CRIDmg, "% critDamage.");
    text += percentChange(before.DODGE, after.DODGE, "% chance to evade.");
    text += percentChange(before.DmgReduction, after.DmgReduction, "% damage reduction.");
    text += percentChange(before.DmgReflection, after.DmgReflection, "% damage reflection.");
    text += percentChange(before.GoldRate, after.GoldRate, "% extra gold earned.");
    text += percentChange(before.MGRate, after.MGRate, "% magic damage boost.");
    text += percentChange(before.HPRegenPerTurn, after.HPRegenPerTurn, " hp add per turn.");
    heroStatusChanged->setText(text);
}

std::string SDEquipSelect::getImageName(std::string_view table, int id) {
    const Row row = SDDataManager::ReadFromCSV(table).findById(id);
    return row ? row["image"] : "";
}

std::string SDEquipSelect::getEquipName(std::string_view table, int id) {
    const Row row = SDDataManager::ReadFromCSV(table).findById(id);
    return row ? SDDataManager::getEquipNameTranslation(row["name"]) : "";
}

void SDEquipSelect::showStaticSkill(std::string_view word) const {
    appendSentence(*heroStatus, word,
                   {{"immune", "Immnue all negative effect."}, {"showBlood", "Show enemy blood permanently."}});
}

void SDEquipSelect::showActiveSkill(std::string_view word) const {
    appendSentence(*heroStatus, word,
                   {{"attack", "Attack one target."},
                    {"heal", "Heal one target."},
                    {"groupAtk", "Attack a group."},
                    {"addMp", "Recover one target's mp."}});
}

void SDEquipSelect::setTextColor(Text& text, bool isUp) {
    text.color = isUp ? ui::colors::brightGood : Color::white();
}

void SDEquipSelect::setTextColor(Text& text, const Number& change) {
    setTextColor(text, change > Number());
}

void SDEquipSelect::equipOrRemoveBtnTapped() {
    // The dialog still takes taps while it fades out, and the item in the pane has moved by then.
    if (closing()) return;
    const EquipType kind = kindOf(slot);
    const auto worn = wornItem(heroHashcode, slot);
    const bool overflows =
        worn && worn->equipId != 0 &&
        (isRemoveEquip ? removalOverflows(kind, worn->equipId, worn->equipUpLv)
                       : replacementOverflows(kind, worn->equipId, worn->equipUpLv, currEquipId, currEquipUpLv));
    if (!overflows) return changeSlot();
    // Nothing has changed at this point: the sale and the slot change both wait for the callback.
    // kind and worn are captured by value because this method has returned by then, and one piece
    // is sold before the slot changes.
    askToConfirm(getInventoryFullMessage(), [self = Ref(this), kind, worn] {
        sellEquipment(kind, worn->equipId, worn->equipUpLv, 1);
        self->changeSlot();
    });
}

void SDEquipSelect::changeSlot() {
    if (isRemoveEquip) {
        unequip(heroHashcode, slot);
    } else {
        // Undoes the sum kept in currEquipLv, as a stack stores its own level apart from the
        // refine level: a displayed level of 12 with refine level 2 becomes 10 and 2.
        const EquipStack item{currEquipId, currEquipLv - currEquipUpLv, currEquipUpLv, 1, currEquipType};
        equip(heroHashcode, slot, item, currEquipFightForce);
    }
    refreshState();
}

void SDEquipSelect::refreshState() {
    heroDetail->InitHeroDetailPanel(heroHashcode);
    closeBtnTapped();
    SDHeroDetail::refreshKnightLists();
}

void SDEquipSelect::refeshEmptyEquipPanel(bool state) const {
    emptyEquipPanel->setActive(state);
}

void SDEquipSelect::resetScollViewPosition() const {
    uiEffects().ScrollToTop(*pageController->scrollRect);
}

void SDEquipSelect::gotoForgeBtnTapped() {
    // Below kingdom level 1 the player gets an alert and the forge stays shut.
    if (player().kingdomLv < 1) {
        SLPopoutController::CreatePopoutAlert({.message = T("NOT_BUILD_YET_MSG")});
        return;
    }
    HLForgePanel& forge = panel<HLForgePanel>();
    forge.show();
    forge.initForgePanel();
    // Opens the handheld section whichever slot this dialog was showing.
    forge.forgeHandheldBtnTapped();
}

}  // namespace game
