/*
 * Shows the special knights as a scrolling grid of cards and tells the player how to get one that
 * is still locked. `build` makes the cards once; `initIllustrationPanel` then gives each its id
 * and has it redraw, so ownership is looked up afresh at each opening. A card keeps that answer,
 * and its tap handler relies on it.
 */
#include "knights/views/collection/illustration_panel.h"

#include "engine/animation/armature.h"
#include "frame/views/popouts/popout_controller.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"
#include "skills/views/models/character_model.h"
#include "skills/views/models/character_model_controller.h"

namespace game {
namespace {

constexpr int cardCount = 6;

}  // namespace

void HLSingleIllustration::build(Node& root) {
    const auto cell = ui::Box(root).asStack();
    cell.tappable([this] { BtnTapped(); });
    card = cell.add<KnightCard>("card", KnightCard::Options{.height = 290, .withFightForce = false});
    hintText = cell.text("hint", Style::Light).fontSize(24).across(Anchor::Bottom, 14, 30);
    lockState = cell.icon("Icons/lock", 60).at(Anchor::TopRight, {-10, -10});
}

// `itemId` has to be set first. The ownership found here decides the lock, the frame and whether
// the figure moves, and is kept for `BtnTapped`.
void HLSingleIllustration::InitHero() {
    if (itemId == 0) return initEmpty();
    card->showCandidate(itemId, 0);
    hintText->setText("");
    isRareKnightOwned = SDDataManager::checkHeroOwned(itemId);
    lockState->setActive(!isRareKnightOwned);
    card->frameImg->setSprite(ui::knightCardSprite(isRareKnightOwned ? 5 : 1));
    if (!isRareKnightOwned) card->characterModel->_currentCharacterModel->_armatureComp->stop();
}

void HLSingleIllustration::initEmpty() {
    card->showEmpty("Knights/unknownKnight");
    hintText->setText(T("C5_Collect4"));
    lockState->setActive(false);
}

void HLSingleIllustration::BtnTapped() const {
    if (itemId == 0 || isRareKnightOwned) return;
    const bool known = isSpecialKnight(itemId);
    // Stones and special knights are numbered in the same order, so the offset carries over: the
    // third knight, at `firstSpecialKnightId + 2`, takes the stone `firstSummonStoneId + 2`.
    const std::string stone =
        known ? SDDataManager::getMaterialNameById(firstSummonStoneId + itemId - firstSpecialKnightId) : "";
    const std::string name = known ? T(specialKnightNameKey(itemId) + "_TITLE") : "";
    SLPopoutController::CreatePopoutAlert({.message = T("C5_Collect5", stone, name, stone)});
}

void HLIllustarionPanel::build(Node& root) {
    const auto page = ui::window(root, "CollectionTitle",
                                 {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    page.label("CollectionHint", Style::Note);
    const auto list = page.scrollGrid("cards", 2).into(scrollRect);
    for (int i = 0; i < cardCount; ++i) items.push_back(list.box().add<HLSingleIllustration>(cat("card", i)));
}

void HLIllustarionPanel::illustrationBtnTapped() {
    show();
    initIllustrationPanel();
    gameManager().resetScollViewPosition(*scrollRect);
}

void HLIllustarionPanel::initIllustrationPanel() {
    for (int i = 0; i < std::ssize(items); ++i) {
        // With six cards and five knights, cards 0 to 4 get consecutive ids and card 5 gets 0,
        // which `InitHero` turns into the empty card.
        items[i]->itemId = i < rareKnightCount ? firstSpecialKnightId + i : 0;
        items[i]->InitHero();
    }
}

}  // namespace game
