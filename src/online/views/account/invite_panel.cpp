/*
 * Shows the invite rewards and the entry of an inviter's code, and checks taps before passing them
 * on. The save manager fills the counters and codes of the panel from the cloud and then calls
 * `initInvitePanel`, which hands each cell its tier and lets it draw itself. A claim runs from the
 * cell to the manager, which raises the count in the cloud, has the panel pay by `currRewarIndex`
 * and draws everything anew. The cells keep no counters of their own but read those of the panel
 * above them.
 */
#include "online/views/account/invite_panel.h"

#include <array>

#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "online/rules/account.h"
#include "online/rules/host.h"
#include "online/views/account/save_manager.h"
#include "store/views/rewards.h"

namespace game {
namespace {

// Gems by tier, counted from 0: entry 2, which is 200 gems, belongs to the third invited player.
// The length also sets how many cells are built.
constexpr std::array tierGems{100, 100, 200, 200, 300, 300};
/// What the texts promise for entering a code. The backend decides what is paid.
constexpr int advertisedGems = 100;
// The best level has to reach this number: 149 is refused and 150 passes.
constexpr int floorToEnterCode = 150;

}  // namespace

void HLSingleInvite::build(Node& root) {
    const auto row = ui::Box(root).asRow().on(Surface::Card).padding({14, 18});
    gemText = row.amount("gems", "Icons/gem").width(120).justify(Justify::Start);
    progressText = row.text("progress").fontSize(24).wraps(false).left().grow();
    claimBtn = row.button("claimBtn", "", Tone::Go, [this] { getRewardBtnTapped(); }).small().width(140);
}

// Needs `reqNum` and the panel's `rewardGemNum` to be set for this very cell beforehand.
void HLSingleInvite::initInvite() {
    const HLInvitePanel& owner = *node().getInParents<HLInvitePanel>();
    gemText->setText(cat("X", owner.rewardGemNum));
    progressText->setText(cat(T("Invite_8"), " <color=#68C26CFF>", owner.inviteNum, "/", reqNum, "</color>"));
    const bool reached = owner.inviteNum >= reqNum;
    // Claims are counted, not listed, so a tier counts as taken when the count reaches its number.
    // With 3 players invited and 2 rewards taken, the second cell is taken, the third can be
    // claimed and the fourth is locked.
    isRewardGot = reached && owner.inviteRewardGetNum >= reqNum;
    claimBtn->setText(T(isRewardGot ? "Invite_9" : "GotRewards"));
    claimBtn->setInteractable(reached && !isRewardGot);
}

void HLSingleInvite::getRewardBtnTapped() const {
    HLInvitePanel& owner = *node().getInParents<HLInvitePanel>();
    // Tiers are claimed in order, because a bare count could not tell which one was skipped. The
    // cell before has index `reqNum - 2`: for the third tier that is index 1, the second cell. The
    // first tier has none before it.
    if (reqNum > 1 && !owner.invites.at(reqNum - 2)->isRewardGot) return gameManager().createHintPopout(T("Invite_10"));
    // Has to be set before the manager is called, since the payment looks up its gems by this
    // index once the backend has answered.
    owner.currRewarIndex = reqNum - 1;
    saveManager().addInviteNum();
}

void HLInvitePanel::build(Node& root) {
    const auto page = ui::window(root, "InviteFriends", {.onClose = [this] { closeBtnTapped(); }, .height = 1080});
    tabs = page.tabs("tabs", {{"rewardTab", "InviteRewards"}, {"inputTab", "InviteEnterCode"}},
                     [this](int index) { showTab(index == 1); });
    buildRewards(page.column().grow().into(rewardPanel));
    buildEntry(page.column(22).grow().centred().hidden().into(inputPanel));
}

void HLInvitePanel::buildRewards(ui::Box column) {
    rewardHintText = column.text("rewardHint", Style::Note);
    const auto list = column.scrollList("tiers", 8).box();
    for (std::size_t tier = 0; tier < tierGems.size(); ++tier)
        invites.push_back(list.add<HLSingleInvite>(cat("tier", tier)));
    myCodeText = column.stack().on(Surface::Strip).text("myCode", Style::Value).fontSize(30);
    const auto buttons = column.buttonRow();
    buttons.button("copyBtn", "InviteCopy", Tone::Info, [this] { copyBtnTapped(); });
    buttons.button("inviteNowBtn", "InviteNow", Tone::Go, [this] { inviteNowBtnTapped(); }).icon("Icons/share");
}

void HLInvitePanel::buildEntry(ui::Box column) {
    column.icon("Store/gemPack/3", 260);
    inputHintText = column.text("inputHint");
    // Twice the length of a code fits, so an entry that is somewhat too long reaches `inputCode`
    // and is refused there instead of being cut down to something that looks valid.
    codeInput = column.input("codeInput", "InviteCodePlaceholder", 2 * inviteCodeLength);
    refusalText = column.text("refusal", Style::Note).color(ui::colors::bad).height(56);
    column.button("confirmBtn", "InviteConfirm", Tone::Go, [this] { inputCode(); }).hug().minWidth(280);
}

// Safe to repeat: it rewrites the texts and cells from the current counters, and runs on opening
// and after each claim.
void HLInvitePanel::initInvitePanel() {
    rewardHintText->setText(T("Invite_1", ""));
    inputHintText->setText(T("Invite_2", advertisedGems));
    for (int tier = 0; tier < std::ssize(invites); ++tier) {
        invites[tier]->reqNum = tier + 1;
        // A slot through which the amount reaches the cell: `initInvite` reads it at once, and the
        // next turn overwrites it. After the loop it holds the last tier's 300.
        rewardGemNum = tierGems.at(tier);
        invites[tier]->initInvite();
    }
    myCodeText->setText(T("Invite_11") + myInviteCode);
}

// Keeps the tab strip, the two pages and `showInputPanel` in step, and drops a refusal left from
// an earlier entry.
void HLInvitePanel::showTab(bool entry) {
    showInputPanel = entry;
    tabs->select(entry ? 1 : 0);
    rewardPanel->setActive(!entry);
    inputPanel->setActive(entry);
    refusalText->setText("");
}

// The tests run from the player's level to the entry itself and then to the account. The player's
// own code is refused like a malformed one, and an `inviterCode` of full length means that an
// inviter has been entered already. What passes here may still be unknown to the backend.
void HLInvitePanel::inputCode() {
    if (SDDataManager::GetNewBestLevel() < floorToEnterCode) return showMessage(T("PassLevelMsg", floorToEnterCode));
    const std::string& code = codeInput->text();
    if (!hasInviteCodeLength(code) || code == myInviteCode) return refusalText->setText(T("Invite_3"));
    if (hasInviteCodeLength(inviterCode)) return refusalText->setText(T("Invite_4"));
    refusalText->setText("");
    saveManager().inputInviterCode(code);
}

void HLInvitePanel::getRewardGem() const {
    getGem(tierGems.at(currRewarIndex));
}

void HLInvitePanel::getGem(int num) {
    rewardGems(num);
}

void HLInvitePanel::copyBtnTapped() const {
    device().shell->setClipboard(myInviteCode);
    showMessage(T("Invite_5"));
}

void HLInvitePanel::inviteNowBtnTapped() const {
    checkHostPermission();
    callHost("ShareApp", {T("Invite_6", myInviteCode, advertisedGems) + storePageLink(), "Share", ""});
}

}  // namespace game
