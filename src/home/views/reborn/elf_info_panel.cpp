/*
 * Turns the reward of the next reincarnation into rich text and shows it in a window.
 * `rebornRewardText` asks `rebornReward()` afresh on each call, and `initElfInfoPanel` puts the
 * result into the widgets that `build` made, so `build` has to come first.
 */
#include "home/views/reborn/elf_info_panel.h"

#include "frame/views/widgets/ornaments.h"
#include "hiring/rules/tinted_text.h"
#include "home/rules/reincarnation.h"

namespace game {

std::string rebornRewardText(std::string_view gap) {
    const RebornReward reward = rebornReward();
    std::string text;
    for (const RebornReward::Term& term : reward.terms) {
        text += cat(T(term.labelKey), term.achieved.ToString(), " -> ", T("ElfStone"), ' ',
                    hiring::getTextColor("green", term.worth.ToString()), '\n');
    }
    // The last term already ends in a line break. A `gap` of "\n" therefore leaves an empty line
    // before the total, and an empty `gap` leaves none.
    return cat(text, gap, T("ElfStone_Dimension_Text", reward.multiplier), "\n<color=#FF7660>", T("ElfStoneAvailable"),
               ": ", reward.elfStones.ToString(), "</color>\n", T("C7ForgeText5", reward.crystals.ToString()));
}

void HLElfInfoPanel::build(Node& root) {
    const auto page = ui::window(root, "ElfStoneInfo", {.onClose = [this] { closeBtnTapped(); }});
    titleText = page.title;
    picture = addShowpiece(page, "Icons/elfStone", 130);
    page.label("ElfStoneCalcuInfo");
    elfStoneCalcuText = page.stack().on(Surface::Pill).padding(20).text("reward", Style::Light).fontSize(24).left();
}

// A value other than 1 gives the elf stone heading and picture.
void HLElfInfoPanel::initElfInfoPanel(int isCrstal) {
    titleText->setText(T(isCrstal == 1 ? "C7ElfStore3" : "ElfStoneInfo"));
    picture->setSprite(isCrstal == 1 ? "Icons/crystal" : "Icons/elfStone");
    elfStoneCalcuText->setText(rebornRewardText("\n"));
}

}  // namespace game
