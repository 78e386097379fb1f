/*
 * Shows one seat of the battle team and sells it while it is locked. The lock lies in a stack over
 * the card, and `initHero` decides which of them the player sees. Taps and purchases are passed up
 * to the enclosing `SDHeroSelect`, so a seat has to sit somewhere below one.
 */
#include "knights/views/team/hero_team_item.h"

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "knights/views/cards/knight_card.h"
#include "knights/views/team/hero_select.h"

namespace game {

void HLSingleHeroTeamItem::build(Node& root) {
    const auto seat = ui::Box(root).asStack();
    seat.add<KnightCard>("heroBtn", KnightCard::Options{.height = 190, .withState = false})
        .into(card)
        .box()
        .tappable([this] { heroBtnTapped(); });

    const auto lock = seat.column(10).centred().padding(14).hidden().into(lock_);
    lock.icon("Icons/lock", 72).hug();
    const auto button = lock.button("unlockBtn", "", Tone::Gold, [this] { unlockBtnTapped(); }).small();
    unlockBtn = button;
    unlockPrice = button->caption;
}

void HLSingleHeroTeamItem::initHero(int hashcode) {
    heroHashcode = hashcode;
    // Goes first, since `initEmptyHero` reads the `isSeatUnlocked` that it sets.
    refreshUnlockBtn();
    if (hashcode == 0) return initEmptyHero();
    // Any hash code other than 0 has to belong to an owned knight, as the result is dereferenced
    // at once.
    card->showKnight(*SDDataManager::GetHeroOwnedByHashcode(hashcode));
}

void HLSingleHeroTeamItem::initEmptyHero() {
    // An open seat invites with a plus; a locked one stays blank under its lock.
    card->showEmpty(isSeatUnlocked ? Sprite("Sprites/add") : Sprite());
}

void HLSingleHeroTeamItem::refreshUnlockBtn() {
    isSeatUnlocked = isBattleSeatUnlocked(index);
    lock_->setActive(!isSeatUnlocked);
    unlockPrice->setText("<color=#FFFFFF>①</color>" + getUnlockPrice().ToString());
}

Number HLSingleHeroTeamItem::getUnlockPrice() const {
    return battleSeatPrice(index);
}

void HLSingleHeroTeamItem::heroBtnTapped() {
    if (isSeatUnlocked) node().getInParents<SDHeroSelect>()->heroBtnTapped(index);
}

void HLSingleHeroTeamItem::unlockBtnTapped() {
    const Number price = getUnlockPrice();
    if (SDDataManager::GetCoin() < price) return showMessage(T("CoinsNotEnough"));
    // Seats open in order: seat 4 cannot be bought before seat 3. Nothing has been paid yet at
    // this point.
    if (!isBattleSeatUnlocked(index - 1)) return showMessage(T("UnlockPreFirst"));
    SDDataManager::SubCoin(price);
    settings().seatUnlocked[index] = 1;
    settings().Set_seatUnlocked();
    // Refills the whole team, because a new free seat can also light the auto-fill badge.
    node().getInParents<SDHeroSelect>()->HeroPanelInit();
}

}  // namespace game
