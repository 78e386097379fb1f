/*
 * Shows a list of entries, each leading to a notice or to the panel of first-clear rewards. build
 * sets up the entries and puts a red dot on the first-clear one. ActivityBtnTapped opens the
 * panel, scrolls the list back and has the badges checked, which happens again when the rewards
 * panel closes, as claims there may change them.
 */
#include "quests/views/activity/activity_panel.h"

#include "frame/views/popouts/popout_controller.h"
#include "quests/views/activity/first_clear_panel.h"
#include "quests/views/badges/badges.h"

namespace game {
namespace {

// One key serves both texts: "ActivityGuide" is the heading and "ActivityGuideHint" the line below
// it, so a new entry needs both in the texts. The entry is returned so that the caller can attach
// something to it, as build does with the red dot.
ui::Box addEntry(ui::Box list, std::string name, Sprite picture, std::string_view key, Action onTap) {
    const ui::Box entry = list.row(18).named(std::move(name)).on(Surface::Card).padding({18, 16});
    entry.tappable(std::move(onTap))->pressedScale = 0.98F;
    entry.icon(picture, 96);
    const ui::Box words = entry.column(2).grow();
    words.label(key, Style::Heading).fontSize(28).left();
    words.label(cat(key, "Hint"), Style::Note).left();
    entry.icon("Icons/arrowRight", 40);
    return entry;
}

// The three notices differ in their text key alone and share the same kind of window.
void announce(std::string_view notice) {
    SLPopoutController::CreateAnnoucePopout(notice, {.type = PopoutWindowAlertType::ConfrimOrCancel, .style = "con"});
}

}  // namespace

void HLActivityPanel::build(Node& root) {
    const auto page = ui::window(root, "ActivityHub", {.onClose = [this] { closeActivityBtnTapped(); }, .height = 830});
    const ui::Box list = page.scrollList("entries").into(scrollRect).box();
    const ui::Box firstClear = addEntry(list, "passLvRewardBtn", "Store/firstCharge", "FirstClearRewards",
                                        [this] { passLvRewardBtnTapped(); });
    firstClearBadge_ = firstClear.node().add<HLBasicRedDotController>();
    // This handler and the three below are passed without a lambda, which works because they are
    // static and need no panel.
    addEntry(list, "versionBtn", "Hiring/contract", "ActivityVersion", VersionContentBtnTapped);
    addEntry(list, "quickGuideBtn", "Portraits/speaker2", "ActivityGuide", QuickGuideBtnTapped);
    addEntry(list, "wechatBtn", "Portraits/speaker1", "ActivityCommunity", WechatBtnTapped);
    addEntry(list, "makerWechatBtn", "Portraits/speaker6", "ActivityMaker", TamberluxWechatBtnTapped);
}

void HLActivityPanel::ActivityBtnTapped() {
    show();
    gameManager().resetScollViewPosition(*scrollRect);
    checkBadges();
}

// Hands this panel's dot to HLReddotActivity before asking it to check, so that the check can
// reach the dot inside the list. build must have run, as it creates firstClearBadge_. When no such
// badge is found there is nothing to update.
void HLActivityPanel::checkBadges() {
    auto* redDot = findPanel<HLReddotActivity>();
    if (!redDot) return;
    redDot->childReddot1 = firstClearBadge_;
    redDot->CheckRedDot();
}

void HLActivityPanel::VersionContentBtnTapped() {
    gameManager().popVersionContent();
}

void HLActivityPanel::WechatBtnTapped() {
    announce("PopoutConfirmConLong4");
}

void HLActivityPanel::TamberluxWechatBtnTapped() {
    announce("PopoutConfirmConLong6");
}

void HLActivityPanel::QuickGuideBtnTapped() {
    announce("PopoutConfirmConLong5");
}

void HLActivityPanel::passLvRewardBtnTapped() {
    passLvRewardPanel->show();
    // The rewards are set up on each opening, so floors cleared since the last visit are taken
    // into account.
    passLvRewardPanel->initPassLvReward();
}

// Closing has to go through here and not through a bare hide(), or the dot would keep the state it
// had before the visit.
void HLActivityPanel::closePassLvRewardBtnTapped() {
    passLvRewardPanel->hide();
    checkBadges();
}

}  // namespace game
