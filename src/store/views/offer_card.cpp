/*
 * Lays out the rows and headings of an offer list. addOffer() makes a card and fills in its
 * picture and words, then returns it so that the caller can finish the button and the note.
 */
#include "store/views/offer_card.h"

namespace game {

void OfferCard::build(Node& root) {
    const auto row = ui::Box(root).asRow(12).on(Surface::Card);
    picture = row.icon({}, 112);
    const auto words = row.column(2).grow();
    title = words.text("title", Style::Heading).fontSize(28).left();
    content = words.text("content", Style::Note).fontSize(21).left();
    const auto side = row.column(4).width(156);
    // The button starts without words or an action; both are the caller's to set.
    button = side.button("buyBtn", "", Tone::Go, {}).small();
    note = side.text("note", Style::Value).fontSize(22).hidden();
}

OfferCard& addOffer(ui::Box list, std::string name, const Offer& offer) {
    OfferCard& card = *list.add<OfferCard>(std::move(name));
    card.picture->setSprite(offer.picture);
    card.title->setText(ui::translate(offer.titleKey));
    card.content->setText(ui::translate(offer.contentKey));
    return card;
}

void addSectionTitle(ui::Box list, std::string_view key) {
    list.stack().on(Surface::Wood).label(key, Style::Caption).fontSize(26);
}

// A reward not yet earned has the same words as one that is ready, but greyed.
void showClaimState(ui::PushButton& button, bool claimable, bool claimed) {
    button.setText(T(claimed ? "C5_Got" : "GotRewards"));
    button.setInteractable(claimable);
}

}  // namespace game
