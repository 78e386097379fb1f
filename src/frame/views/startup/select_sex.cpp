/*
 * Shows one portrait card with two buttons, and stores the choice in the player's data on
 * confirmation. A tap runs IETurnCard(), which calls choose(), showPortrait() and
 * enableOtherButton() in that order, spread over two half turns. initSelectPanel() runs the same
 * three at once, so the panel opens on the king.
 */
#include "frame/views/startup/select_sex.h"

#include "data/rules/data_manager.h"

namespace game {

void HLSelectSex::build(Node& root) {
    const auto page = ui::window(root, "SexTitle", {.width = 620}).gap(22);
    const ui::Box card = page.group("card").size(330, 400).into(frameImg);
    card.background(ui::knightCardSprite(5));
    headImg = card.image("head").fill(22);
    const ui::Box choices = page.buttonRow();
    maleBtn = choices.button("maleBtn", "SexMale", Tone::Plain, [this] { maleBtnTapped(); }).icon("Portraits/king");
    femaleBtn =
        choices.button("femaleBtn", "SexFemale", Tone::Plain, [this] { femaleBtnTapped(); }).icon("Portraits/queen");
    maleBtn->greyWhenDisabled = false;
    femaleBtn->greyWhenDisabled = false;
    page.button("confirmBtn", "Confirm", Tone::Go, [this] { confirmBtnTapped(); }).width(300);
}

void HLSelectSex::initSelectPanel() {
    choose(true);
    showPortrait();
    enableOtherButton();
}

void HLSelectSex::choose(bool male) {
    isMale = male;
    maleBtn->face->setSprite(ui::tabSprite(male));
    femaleBtn->face->setSprite(ui::tabSprite(!male));
    maleBtn->setInteractable(false);
    femaleBtn->setInteractable(false);
}

void HLSelectSex::showPortrait() const {
    headImg->setSprite(isMale ? "Figures/king" : "Figures/queen");
}

void HLSelectSex::enableOtherButton() const {
    (isMale ? femaleBtn : maleBtn)->setInteractable(true);
}

Routine HLSelectSex::IETurnCard(bool male) {
    // Both buttons are off until the turn ends, 0.4 seconds later, so a second turn cannot start
    // over this one.
    choose(male);
    scaleTo(*frameImg, {0, 1}, ANIMTIME).ease(Ease::InQuad);
    co_await seconds(ANIMTIME);
    // The card has no width at this moment, so the change of picture is not seen.
    showPortrait();
    scaleTo(*frameImg, 1, ANIMTIME);
    co_await seconds(ANIMTIME);
    enableOtherButton();
}

void HLSelectSex::confirmBtnTapped() const {
    // 0 stays free for "not chosen yet", which the start scene tests for.
    player().sex = isMale ? 1 : 2;
    hide();
}

}  // namespace game
