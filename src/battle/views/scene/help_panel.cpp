/*
 * Fills a window with one row per picture and its numbered text; closing it and the fight button
 * both just hide the panel.
 */
#include "battle/views/scene/help_panel.h"

namespace game {

void BattleHelpPanel::build(Node& root) {
    constexpr std::array pictures{"Hud/actionSign", "Sprites/HLSkillIcon_assets/skill_0099", "Hud/targetSign",
                                  "Hud/chest/0"};
    const auto page = ui::window(root, "BattleHelpTitle", {.onClose = [this] { hide(); }});
    int number = 0;
    for (const char* picture : pictures) {
        const ui::Box tip = page.row(18).on(Surface::Card);
        tip.icon(picture, 88);
        // Incremented before use, so the keys run from BattleHelp1 to BattleHelp4.
        tip.label(cat("BattleHelp", ++number)).left().grow();
    }
    page.button("fightBtn", "BattleHelpFight", Tone::Gold, [this] { hide(); }).hug().minWidth(280);
}

}  // namespace game
