/*
 * Lays out a row for a hire whose knights stay hidden: card backs on a rarity frame, a heading and
 * an empty description. `addSummonOffer` returns the row together with the description, so that
 * the caller can fill in the text and append its buttons through `addButton`.
 */
#include "hiring/views/hire/summon_offer.h"

namespace game {
namespace {

void addCards(ui::Box row, int rarity, int knights) {
    constexpr float tilt = 16;
    const auto emblem = row.group().size(104, 100);
    emblem.background(ui::itemFrameSprite(rarity));
    const auto addCard = [&](float lean) {
        // The offset and the rotation have opposite signs: a lean of -1 gives x -18 and rotation
        // 16.
        emblem.image("card", "Hiring/cardBack").size(50, 70).at(Anchor::Centre, {lean * 18, 0}).node().rotation =
            -lean * tilt;
    };
    // Any number above one draws the same three cards; the label gives the real count, such as
    // x10.
    if (knights > 1) {
        addCard(-1);
        addCard(1);
    }
    addCard(0);
    if (knights > 1) emblem.text("count", Style::Small).says(cat("x", knights)).at(Anchor::BottomRight, {-8, 4});
}

}  // namespace

SummonOffer addSummonOffer(ui::Box page, std::string_view nameKey, int rarity, int knights) {
    const auto row = page.row(12).on(Surface::Card).padding({12, 10});
    addCards(row, rarity, knights);
    const auto words = row.column(0).grow();
    words.label(nameKey, Style::Heading).fontSize(27).left();
    return {.row = row, .description = words.text("description", Style::Note).fontSize(21).left()};
}

ui::Widget<ui::PushButton> SummonOffer::addButton(std::string name, Action action) const {
    return row.button(std::move(name), "", Tone::Magic, std::move(action)).width(178);
}

}  // namespace game
