/*
 * Fills the help window with an introduction, one card for each of the two kinds of ward and a
 * closing note; closing the window hides the panel.
 */
#include "frame/views/top_bar/help_panel.h"

namespace game {
namespace {

// `signs` is the front of a picture's name: "Hud/magicWard" gives "Hud/magicWard50",
// "Hud/magicWard80" and "Hud/magicWard100".
void addWards(ui::Box page, std::string_view signs, std::string_view headingKey, std::string_view textKey) {
    const ui::Box card = page.column(8).on(Surface::Card).padding(18);
    card.label(headingKey, Style::Heading);
    const ui::Box row = card.row().justify(Justify::SpaceEvenly);
    for (const int percent : {50, 80, 100}) {
        const ui::Box ward = row.column(0).align(Align::Centre);
        ward.icon(cat(signs, percent), 88);
        ward.text("percent", Style::Value).says(cat(percent, "%"));
    }
    card.label(textKey);
}

}  // namespace

void HelpPanel::build(Node& root) {
    const auto page = ui::window(root, "HelpTitle", {.onClose = [this] { hide(); }});
    page.label("HelpIntro");
    addWards(page, "Hud/physicalWard", "HelpPhysical", "HelpPhysicalText");
    addWards(page, "Hud/magicWard", "HelpMagic", "HelpMagicText");
    page.label("HelpOutro", Style::Note);
}

}  // namespace game
