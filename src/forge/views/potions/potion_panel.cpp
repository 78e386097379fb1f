/*
 * Lets the player pick a potion during a battle and hands it over to the battle, which then waits
 * for a target. The panel fills its list and shows an empty detail pane; once a potion is chosen,
 * the pane loads its row and keeps the effect text and target kind for Use. Use takes the potion
 * from the bag, passes the effect to the battle manager and closes the panel. Cancelling puts the
 * potion back, guided by the isUsingPotion flag that both sides share.
 */
#include "forge/views/potions/potion_panel.h"

#include "battle/views/turns/action_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "forge/rules/potion_effects.h"
#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/bag_page.h"
#include "forge/views/items/item_sheet.h"
#include "frame/rules/sound_manager.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "quests/rules/achievements.h"
#include "skills/views/actions/skill_action.h"

namespace game {
namespace {

// Both ends are included: 10042 is a revive potion, 10043 is not. The answer is passed to
// showPotionTarget when the battle asks for a target.
constexpr bool isRevivePotion(int id) {
    return id >= 10040 && id <= 10042;
}

}  // namespace

void HLPotionDetail::build(Node& root) {
    const auto pane = ui::Box(root).asColumn().minHeight(350).centred();
    sheet = pane.add<ItemSheet>("sheet");
    const auto hint = pane.column().into(prompt);
    hint.icon("Icons/potion", 110);
    hint.label("PotionPrompt", Style::Note).fontSize(26);
    useBtn = pane.button("useBtn", "Use", Tone::Go, [this] { useBtnTapped(); })
                 .width(300)
                 .sound(static_cast<int>(Sound::RecoverMp));
}

void HLPotionDetail::initEmptyPotionPanel() {
    currPotion = nullptr;
    sheet->setActive(false);
    useBtn->setActive(false);
    prompt->setActive(true);
}

// Needs currPotion to be set. An id without a row leaves the pane as it was.
void HLPotionDetail::initPotionDetail() {
    const Row row = itemRow(ForgeType::Potion, currPotion->itemId);
    if (!row) return;
    // Kept as members because useBtnTapped needs them later, when the row is gone.
    specialStr = row["special"];
    target = row["target"];

    // Must come before the lines below, which replace or extend texts that show has filled.
    sheet->show(ForgeType::Potion, row);
    sheet->levelText->setText(T("LV.") + row["level"]);
    if (currPotion->itemLevel > 1)
        sheet->itemName->setText(cat(sheet->itemName->text(), ' ', T("LV."), currPotion->itemLevel));
    sheet->itemDes->setText(SDDataManager::GetPotionDes(T(row["des"]), specialStr, false));
    sheet->frame->count->setText(cat("X", currPotion->itemNum));
    sheet->setActive(true);
    useBtn->setActive(true);
    prompt->setActive(false);
}

void HLPotionDetail::useBtnTapped() {
    // A second tap while the panel is closing would otherwise take another potion out of the bag.
    if (!currPotion || potionPanel->closing()) return;
    // Remembered apart from currPotion, which is cleared when the panel is opened again, so that a
    // cancel returns the right potion.
    usedId_ = currPotion->itemId;
    SDDataManager::consumePotion(usedId_, 1);

    battleManager = findPanel<SDBattleManager>();
    battleManager->potionTarget = target;
    battleManager->showPotionTarget(isRevivePotion(usedId_));
    // The chosen skill's card would tell of an attack that is not coming.
    battleManager->hideSkillDetail();
    // Marks a potion as waiting. Without it cancelUseBtnTapped would return at once and give
    // nothing back.
    gameManager().isUsingPotion = true;
    parseSpecialStr();
    SDDataManager::addAchievementDataByType("usePotion", 1);
    potionPanel->closeBtnTapped();
    battleManager->cancelButton->setActive(true);
}

void HLPotionDetail::parseSpecialStr() const {
    const auto potion = BattlePotion::parse(specialStr);
    if (!potion) return;
    battleManager->potionFuncionName = potion->function;
    battleManager->param1 = potion->param1;
    if (potion->param2) battleManager->param2 = *potion->param2;
}

void HLPotionDetail::cancelUseBtnTapped() {
    // Reads and clears the flag in one step, so a repeated cancel cannot return the same potion
    // twice.
    if (!std::exchange(gameManager().isUsingPotion, false)) return;
    // Stands before the hierarchy check so that the potion is returned even when the battle is
    // being left.
    SDDataManager::addPotion(usedId_, true, 1);
    // Leaving the battle cancels too, and then there is no turn to go back to.
    if (!battleManager->activeInHierarchy()) return;
    battleManager->cancelButton->setActive(false);
    battleManager->currentActionPanel->refreshSKillsState();
    // Acts as a tap on the default skill, so the turn goes on with a skill chosen instead of the
    // potion.
    battleManager->currentActionPanel->_defalutSkill->BtnTapped();
}

void HLPotionPanel::build(Node& root) {
    const auto page = ui::window(root, "PotionTitle", {.onClose = [this] { closeBtnTapped(); }, .height = 960});
    const auto list = page.add<HLPageController>("page", HLPageController::Form::Potions).into(pageController);
    potionEmptyHintText = list.box().text("emptyHint", Style::Light).at(Anchor::Centre).maxWidth(500);
    potionDetail = page.add<HLPotionDetail>("detail");
}

void HLPotionPanel::initPotionPanel() {
    pageController->type = SDConstants::BagItemsType::Prop;
    pageController->ItemsInit();
    potionDetail->initEmptyPotionPanel();
    // An itemId of 0 in the first cell means that the list holds no potion. The cells must have
    // been filled by ItemsInit before this is read.
    potionEmptyHintText->setText(pageController->items.front()->itemId != 0 ? "" : T("NO_POTION_USE"));
    resetScollViewPosition();
}

void HLPotionPanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*pageController->scrollRect);
}

// Use ends here too, so the battle is no longer paused when it waits for the target.
void HLPotionPanel::closeBtnTapped() {
    hide();
    gameManager().isGamePaused = false;
}

}  // namespace game
