/*
 * Keeps the home bar in step with the player's saved main target. A refresh runs at the start,
 * every half second and after each change: it looks up the target's row, rebuilds the saved record
 * if needed, reads both into the quest sheet and passes the result to the bar and to an open
 * detail page. The page's button comes back here and either leads to the panel where the work is
 * done or pays the reward and moves on to the next target.
 */
#include "quests/views/targets/main_target.h"

#include "battle/views/select/level_select.h"
#include "forge/views/forging/forge_panel.h"
#include "frame/rules/numeric.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/widgets/ornaments.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/hire/hire_panel.h"
#include "home/views/guild/decoration_panel.h"
#include "quests/rules/quest_records.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/dialogs_manager.h"
#include "quests/views/targets/main_target_detail.h"
#include "quests/views/targets/target_panel.h"

namespace game {
namespace {

constexpr float refreshInterval = 0.5F;

/// The values of the column "scene".
enum class Workplace { Hiring, Growth, Floors, Forge, Buildings, Quests };

// Shows the panel before returning it, so that the caller's init method runs on an open one.
template <class T>
T& opened() {
    panel<T>().show();
    return panel<T>();
}

// The numbers in the column must follow the order of Workplace: 0 is Hiring, 5 is Quests. A number
// outside that range matches no case and opens nothing.
void goTo(Workplace place) {
    constexpr float scrollDelay = 0.1F;
    switch (place) {
        case Workplace::Hiring: return opened<HLHirePanel>().initHirePanel();
        case Workplace::Growth: return opened<HLKnightsUpPanel>().tap1BtnTapped();
        case Workplace::Floors:
            opened<SDLevelSelect>().initLevelSelect();
            return panel<SDLevelSelect>().resetScollViewPosition(scrollDelay);
        case Workplace::Forge:
            opened<HLForgePanel>().initForgePanel();
            return panel<HLForgePanel>().forgeHandheldBtnTapped();
        case Workplace::Buildings: return opened<HLDecorationPanel>().initDecoration();
        case Workplace::Quests: return opened<HLTargetPanel>().initTargetPanel();
    }
}

// Counts characters instead of bytes, so a cut never splits one in UTF-8. A text of 19 characters
// stays whole; one of 25 keeps its first 17 and gets three dots.
std::string shortened(const std::string& text) {
    constexpr std::size_t longest = 19;
    constexpr std::size_t kept = 17;
    const std::u32string characters = decodeUtf8(text);
    return characters.size() > longest ? encodeUtf8(characters.substr(0, kept)) + "..." : text;
}

}  // namespace

void HLMainTarget::build(Node& root) {
    const ui::Box bar = ui::Box(root).asRow(10).on(Surface::Parchment).padding({74, 0, 24, 4}).height(70).minWidth(400);
    bar.tappable([this] { mainTargetBtnTapped(); });
    const auto rays =
        bar.image("doneAnim", "Fx/rays").size(130).color(ui::colors::gold).centredOn(Anchor::Left, {32, 6});
    rotateTo(rays.node(), -360, 8).ease(Ease::Linear).loops(Tween::forever).realTime();
    doneAnim = rays;
    targetHintImg = bar.icon({}, 72).centredOn(Anchor::Left, {32, 6});
    bob(targetHintImg->node(), 4, 1.6F);
    targetContent = bar.text("content").fontSize(25).wraps(false).left().grow();
    barProgress_ = bar.text("progress", Style::Value).fontSize(25);
}

void HLMainTarget::start() {
    refreshTime = refreshInterval;
    initMainTarget(false);
}

void HLMainTarget::update() {
    refreshTime -= world().time().realDelta;
    if (refreshTime >= 0) return;
    // Set anew, not added to, so one long frame brings a single refresh and not several in a row.
    refreshTime = refreshInterval;
    initMainTarget(false);
}

void HLMainTarget::initMainTarget(bool addNewTarget) {
    // Written back to the player, so an id of 0 becomes the first target for good.
    if (player().mainTargetID < 1) player().mainTargetID = 1;
    targetId = player().mainTargetID;
    setActive(targetId <= MaxTargetNum && settings().tut_deco != 0);
    if (activeSelf()) initTarget(addNewTarget);
}

void HLMainTarget::initTarget(bool addNewTarget) {
    const Row row = SDDataManager::ReadFromCSV("mainTarget").findById(targetId);
    if (!row) return setActive(false);
    // The record is rebuilt before it is read, or a new target would start on the count of the one before.
    if (addNewTarget || player().refreshMainTarget || player().mainTarget->id == 0) {
        const Mission mission = Mission::parse(row["mission"]);
        addNewMainTarget(targetId, mission.kind, mission.id, row["type"]);
        player().refreshMainTarget = false;
    }
    readQuest(row, QuestReader::MainTarget, SDDataManager::getMainTargetProgressNum());
    sceneIndex = row.integer("scene");
    showTarget();
}

// Here `targetId` is the id from the row's mission, not the number of the main target, which comes
// in as `id`. Setting targetNum to 0 restarts the count.
void HLMainTarget::addNewMainTarget(int id, const std::string& targetType, int targetId,
                                    const std::string& missionType) {
    QVRTargetData& record = *player().mainTarget;
    record.id = id;
    record.targetType = targetType;
    record.targetID = targetId;
    record.missionType = missionType;
    record.NPCID = 0;
    record.targetNum = 0;
}

void HLMainTarget::showTarget() {
    targetContent->setText(shortened(targetDes));
    barProgress_->setText(progressCount());
    barProgress_->color = isMissionDone ? ui::colors::good : ui::colors::faintInk;
    targetHintImg->setSprite(isMissionDone ? "Quests/claimable" : "Quests/guideTag");
    doneAnim->setActive(isMissionDone);
    // A page that is fading out keeps the old target's text instead of switching to the next one
    // before the player's eyes.
    if (auto* detail = targetDetailPanel.ifShown(); detail && !detail->closing()) detail->showTarget(*this);
}

void HLMainTarget::mainTargetBtnTapped() {
    // The page must be shown before the refresh, because showTarget() fills only a page that is
    // already up.
    targetDetailPanel->show();
    initMainTarget(false);
}

void HLMainTarget::mainTargetCloseBtnTapped() {
    if (const auto* detail = targetDetailPanel.ifShown()) detail->hide();
}

void HLMainTarget::TargetStateBtnTapped() {
    if (!isMissionDone) {
        mainTargetCloseBtnTapped();
        return goTo(static_cast<Workplace>(sceneIndex));
    }
    // Has to happen while the sheet still describes the finished target; advance() loads the next
    // one.
    checkIfConsumeItem();
    advance();
}

// The finished target's reward and closing dialog stay in the sheet until the last step reads the
// new row, so both are used before it. The page is closed before that step too, which keeps
// showTarget() from refilling it.
void HLMainTarget::advance() {
    sound().PlayButtonSound(Sound::TargetOrAchieveReward);
    // Paying saves the game, so the save must already tell that the next target starts afresh.
    ++player().mainTargetID;
    player().refreshMainTarget = true;
    payReward();
    mainTargetCloseBtnTapped();
    showDialogComplete();
    initMainTarget(true);
}

void HLMainTarget::showDialogComplete() {
    // A text of a single character counts as no dialog, just like an empty one.
    if (targetDialogComplete.size() <= 1) return;
    // The layer does not go away by itself, hence hideDialogLayer as the closing action.
    playDialog(SLDialogsManager::createADialog(targetDialogComplete, true), "dialogs_complete", hideDialogLayer);
}

void HLMainTarget::DEBUG_FinishTargetBtnTapped() {
    advance();
}

// Text that is not a number changes nothing. An id below 1 ends up as 1, and one above
// MaxTargetNum hides the bar.
void HLMainTarget::DEBUG_GotoXTarget(std::string_view debug_input_text) {
    const std::optional<int> id = parseInt(debug_input_text);
    if (!id) return;
    player().mainTargetID = *id;
    initMainTarget(true);
    mainTargetCloseBtnTapped();
}

}  // namespace game
