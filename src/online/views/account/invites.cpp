/*
 * The invite half of `HLSaveManager`: opens the invite panel, claims its tiers and credits an
 * inviter, with the player's record in the cloud as the source of the counts. Each of these
 * routines puts up the loading cover, reads the record, changes it, saves it and goes on only when
 * the backend has confirmed. Gems are paid last, after the count or code that marks them as paid
 * has been saved. The panel holds copies of the values, which are updated after a save so that it
 * can be drawn without another query.
 */
#include "online/rules/account.h"
#include "online/rules/backend_requests.h"
#include "online/views/account/invite_panel.h"
#include "online/views/account/save_manager.h"
#include "online/views/loading_cover.h"
#include "quests/views/badges/red_dot.h"
#include "store/views/rewards.h"

namespace game {
namespace {

using platform::BackendObject;

/// Raises a counter by one. The backend has no increment of its own, so two players at once can lose a count.
CloudRequest countUp(BackendObject& object, const std::string& counter) {
    // Reads and writes the object in hand: a record fetched with 4 is saved with 5, whatever has
    // been stored in between.
    object.set(counter, object.getInt(counter) + 1);
    return CloudRequest::save(object);
}

// The counters start at 0 and the inviter's code is empty, which the panel reads as none entered
// yet. The player's own code is added by the caller.
BackendObject newInviteObject(const std::string& userName) {
    BackendObject object("gameData");
    object.set("userName", userName);
    object.set("inviterCode", "");
    object.set("inviteCodeNum", 0);
    object.set("inviteCodeGetNum", 0);
    return object;
}

}  // namespace

std::string HLSaveManager::GetRandomInviteCode() {
    return newInviteCode();
}

void HLSaveManager::getGem(int num) {
    rewardGems(num);
}

// Without the record the routine leaves the earlier values as they are. The login state is applied
// again at the end because the invite button depends on the switch just read.
Routine HLSaveManager::IEReadInviteSwitch() {
    const CloudQuery query("gameParam", "Param", "ALL");
    co_await query.answered();
    if (!query.object()) co_return;
    inviteRewardGemNum = query.object()->getInt("inviteRewardGemNum");
    inviteOpenState = query.object()->getInt("state") == 1;
    checkUserLogInState();
}

void HLSaveManager::checkInviteBadges() const {
    for (const auto& badge : inviteRedDots) badge->CheckRedDot();
}

void HLSaveManager::inviteBtnTapped() {
    if (!requireLogin()) return;
    gameManager().DEBUG_SHOW_INVITE = false;
    for (const auto& badge : inviteRedDots) badge->hideRedDot();
    startRoutine(IEOpenInvites());
}

Routine HLSaveManager::IEOpenInvites() {
    showLoading("LOADING");
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    // A failed query must not pass for a missing record, or a player with invites would be given a
    // new record with zero counts.
    if (query.failed()) co_return fail(query.unanswered());

    BackendObject own = query.object() ? *query.object() : newInviteObject(getUserUniqId());
    // Covers both a new record and an old one that has no proper code. The code is shown only
    // after it has been saved, so that nobody shares one the backend does not know.
    if (!hasInviteCodeLength(own.getText("inviteCode"))) {
        own.set("inviteCode", GetRandomInviteCode());
        const CloudRequest saving = CloudRequest::save(own);
        co_await saving.answered();
        if (!saving.succeeded()) co_return fail(saving.unanswered());
    }

    hideLoading();
    HLInvitePanel& invites = *invitePanel;
    // Copies the record to the manager and to the panel alike. All four values have to be in place
    // before `initInvitePanel`, which draws from them.
    invites.inviteNum = inviteNum = own.getInt("inviteCodeNum");
    invites.inviteRewardGetNum = inviteRewardGetNum = own.getInt("inviteCodeGetNum");
    invites.myInviteCode = myInviteCode = own.getText("inviteCode");
    invites.inviterCode = inviterCode = own.getText("inviterCode");
    invites.show();
    invites.initInvitePanel();
}

// Claims a tier; the panel has already noted which. The loading cover serves as the lock: while it
// is up, a second tap starts nothing, so one tier is not claimed twice.
void HLSaveManager::addInviteNum() {
    if (!panel<LoadingCover>().shown()) startRoutine(IEClaimInviteTier());
}

Routine HLSaveManager::IEClaimInviteTier() {
    showLoading("LOADING");
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (!query.object()) co_return fail(query.unanswered());
    // Raises the number of rewards taken, not the number of players invited.
    const CloudRequest counting = countUp(*query.object(), "inviteCodeGetNum");
    co_await counting.answered();
    if (!counting.succeeded()) co_return fail(counting.unanswered());

    hideLoading();
    // Pays by the tier noted at the tap. The panel's count goes up next and the redraw comes last,
    // so that the cell turns to taken.
    invitePanel->getRewardGem();
    ++invitePanel->inviteRewardGetNum;
    invitePanel->initInvitePanel();
}

void HLSaveManager::inputInviterCode(const std::string& code) {
    if (panel<LoadingCover>().shown()) return;
    inviterCode = code;
    // The routine takes its own copy of the code, since the caller's text belongs to the input
    // field and may change while it waits.
    startRoutine(IECreditInviter(code));
}

// Finds the inviter's record by the code and raises its count of invited players, then turns to
// the player's own record. A code that no record holds ends in the failure message.
Routine HLSaveManager::IECreditInviter(std::string code) {
    showLoading("LOADING");
    const CloudQuery query("gameData", "inviteCode", code);
    co_await query.answered();
    if (!query.object()) co_return fail(query.unanswered());
    const CloudRequest counting = countUp(*query.object(), "inviteCodeNum");
    co_await counting.answered();
    if (!counting.succeeded()) co_return fail(counting.unanswered());
    co_await setInviterCode(code);
}

Routine HLSaveManager::setInviterCode(std::string code) {
    const CloudQuery query = CloudQuery::ofUser(getUserUniqId());
    co_await query.answered();
    if (!query.object()) co_return fail(query.unanswered());
    query.object()->set("inviterCode", code);
    const CloudRequest saving = CloudRequest::save(*query.object());
    co_await saving.answered();
    if (!saving.succeeded()) co_return fail(saving.unanswered());

    // The panel learns the code only now that it is saved; from here on `inputCode` refuses a
    // second one.
    invitePanel->inviterCode = code;
    hideLoading();
    // The amount is the one read from the backend with the invite switch, not the number that the
    // panel's texts promise.
    getGem(inviteRewardGemNum);
}

}  // namespace game
