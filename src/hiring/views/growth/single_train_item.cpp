/*
 * Holds one knight to be used up, or invites the player to add one. `InitKnight` and `initEmpty`
 * switch between the two states, and `itemId` tells them apart. The remove button only reports the
 * knight to the page controller above it.
 */
#include "hiring/views/growth/single_train_item.h"

#include "hiring/rules/growth_costs.h"
#include "hiring/views/ceremonies.h"
#include "hiring/views/growth/train_page_controller.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "knights/views/cards/knight_card.h"

namespace game {

void HLSingleTrainItem::build(Node& root) {
    const auto cell = ui::Box(root).asStack();
    card = cell.add<KnightCard>("card", KnightCard::Options{.height = 168, .withFightForce = false});
    addBtn = cell.group("addBtn").fill().tappable(onAdd_);
    const auto remove = cell.group("removeBtn").fill().into(removeBtn);
    remove.tappable([this] { removeBtnTapped(); });
    remove.image("sign", ui::buttonSprite(Tone::Danger))
        .size(44)
        .at(Anchor::Right, {-6, 0})
        .box()
        .icon("Icons/minus", 26)
        .at(Anchor::Centre, {0, 3});
}

void HLSingleTrainItem::InitKnight(int heroHashcode) {
    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    // Must come before `itemId` is set: only a cell that was empty pops in, while one that already
    // held a knight changes without the animation.
    if (itemId == 0) popIn(card->node());
    itemId = knight->id;
    itemHashcode = heroHashcode;
    itemExp = knight->n_exp.number();
    itemTrainExp =
        hiring::getTrainExp(itemExp, SDDataManager::GetHeroDataByID(itemId, knight->starNumUpgradeTimes).starNum);
    card->showKnight(*knight);
    addBtn->setActive(false);
    removeBtn->setActive(true);
}

void HLSingleTrainItem::initEmpty() {
    // Only the id is cleared. The hashcode and experience keep the last knight's values, so check
    // `itemId` before reading them.
    itemId = 0;
    card->showEmpty("Sprites/add");
    addBtn->setActive(true);
    removeBtn->setActive(false);
}

void HLSingleTrainItem::removeBtnTapped() {
    node().getInParents<HLTrainPageController>()->removeTrainKnight(itemHashcode);
}

}  // namespace game
