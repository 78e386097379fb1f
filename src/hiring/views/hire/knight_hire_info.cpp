/*
 * Shows which careers can be hired and, in text, what would unlock or improve others. `build()`
 * creates the banners and empty texts once, and `InitKnightHireInfoPanel()` fills them from the
 * current state. Nothing here refreshes by itself, so the second has to be called after the first
 * and again whenever the buildings have changed.
 */
#include "hiring/views/hire/knight_hire_info.h"

#include "hiring/rules/career_hints.h"
#include "home/rules/buildings.h"
#include "knights/rules/careers.h"

namespace game {

void HLKnightHireInfo::build(Node& root) {
    const auto page = ui::window(root, "CareerInfoTitle", {.onClose = [this] { closeBtnTapped(); }});
    guildLevelText = page.text("guildLevel", Style::Heading);
    const auto banners = page.row(4).centred();
    // The loop's order makes the position in `banners_` equal to the career's number, on which the
    // fill below relies.
    for (int career = 0; career < SDDataManager::careerCount; ++career)
        banners_.push_back(banners.image(cat("career", career), cat("Hiring/career/", career)).size(62, 84));
    unlockedKnightText =
        page.column().on(Surface::Pill).padding(22).text("conditions", Style::Light).fontSize(24).left();
}

void HLKnightHireInfo::InitKnightHireInfoPanel() {
    constexpr float lockedAlpha = 0.45F;
    guildLevelText->setText(cat(T("Guild"), ":", T("Level"), SDDataManager::getMainCastleLevel()));
    for (int career = 0; career < SDDataManager::careerCount; ++career) {
        Node& banner = *banners_[career];
        // A highest level of 0 means that the career is still locked. Both branches of the alpha
        // are set, so a career unlocked since the last fill regains its full look.
        banner.grey = SDDataManager::getMaxCareerLv(career) == 0;
        banner.alpha = banner.grey ? lockedAlpha : 1;
    }
    unlockedKnightText->setText(cat(T("CareerAvailable"), "\n", hiring::getUnlockedCareerText(), "\n",
                                    T("NewCareerUnlockCondition"), "\n", hiring::getNewCareerUnlockText(), "\n",
                                    T("AddHighLvKnigtProb"), "\n", hiring::getLockedCareerText(), "\n",
                                    T("AddHighLvKnigtProbHint")));
}

}  // namespace game
