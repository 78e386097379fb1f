/*
 * Leads the player through a reincarnation, from the text that explains it to the new life.
 * Confirming first settles any elf stones still owed, then starts `IEReactiveAnim`, which plays
 * the door animation and calls `clearData` while the screen is white. `isProcessReactive` is set
 * for the whole sequence and blocks both confirming and closing; `endSequence` clears it and puts
 * the panel back in order for its next use.
 */
#include "home/views/reborn/relic_select.h"

#include "battle/views/select/level_select.h"
#include "battle/views/select/reactive_door.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/rules/progress.h"
#include "home/rules/reincarnation.h"
#include "home/views/reborn/elf_info_panel.h"
#include "home/views/reborn/reborn_effects.h"
#include "home/views/reborn/reborn_info.h"
#include "home/views/scene/home_scene.h"
#include "skills/views/effects/effect_manager.h"

namespace game {
namespace {

// Does nothing when there is no home scene.
void refreshHome() {
    if (SDHomeScene* homeScene = findPanel<SDHomeScene>()) homeScene->refreshHomeInfo();
}

}  // namespace

void HLRelicSelect::build(Node& root) {
    const ui::Box screen = ui::Box(root).fill();
    window = screen.group();
    const auto page = ui::window(*window, "RebornTitle", {.onClose = [this] { closeBtnTapped(); }});
    page.image("door", "Home/rebornDoor").height(150);
    const auto list = page.scrollList("terms").into(scrollRect);
    list.node().get<Image>()->setSprite(ui::surfaceSprite(Surface::Pill));
    relicConfirmText = list.box().padding(20).text("text", Style::Light).fontSize(23).left();
    const ui::Box buttons = page.buttonRow();
    buttons.button("cancelBtn", "Cancel", Tone::Plain, [this] { closeBtnTapped(); });
    buttons.button("confirmReactiveBtn", "RebornConfirm", Tone::Magic, [this] { confirmReactiveBtnTapped(); })
        .icon("Icons/reborn");

    // The sequence is a sibling of `window`, so it stays visible when the window's alpha drops to
    // 0. It is solid and ordered as a blocker, which keeps taps from what lies below.
    const ui::Box sequence = screen.add<RebornAnimation>("rebornAnim").hidden().box();
    rebornAnim = sequence.fill().order(ui::orders::blocker).solid();
    // The glitch is a child of the sequence, so it can show only while `rebornAnim` is active.
    glitch = sequence.add<Glitch>("glitch").hidden();
}

void HLRelicSelect::initRelicSelectPanel() {
    // The pool is created on first use, and the revive effect is registered now so that it is
    // ready for `playReactiveAnim`.
    if (!SLGameObjectPool::Instance()) ui::Box(*rebornAnim->parent()).add<SLGameObjectPool>("pool");
    SLGameObjectPool::Instance()->RegisterPoolingObject(SLEffectManager::Instance().commonEffectRevive, 1);

    const std::string warning = T(gameManager().DEBUG_KEEP_SIX_KNIGHT ? "ReincarnateTextSix" : "ReincarnateText");
    relicConfirmText->setText(
        cat(warning, "\n\n", T("ElfStoneCalcuInfo"), '\n', getElfInfo(), "\n\n", T("ConfirmRebornText")));
    checkElfStoneCompensation();
    gameManager().resetScollViewPosition(*scrollRect);
}

std::string HLRelicSelect::getElfInfo() {
    return rebornRewardText("");
}

void HLRelicSelect::checkElfStoneCompensation() {
    const auto lives = static_cast<float>(SDDataManager::GetDimension());
    // Without a past life nothing is owed, so the matter is closed for good.
    if (lives == 0) settings().GetElfStoneCompensation = 1;
    if (settings().GetElfStoneCompensation == 1) return;

    // The lives count squared: a highest passed level of 50 and 3 lives give 50 * 3 * 3 = 450 elf
    // stones.
    const Number amount = Number(SDDataManager::GetMaxPassLevel()) * lives * lives;
    SLPopoutController::CreateAnnoucePopout("PopoutConfirmConLong",
                                            {.message = T("ElfStoneCompensation", amount.ToString()),
                                             .type = PopoutWindowAlertType::ConfrimOrCancel,
                                             .action = onConfirm([amount] {
                                                 SDDataManager::addElfStoneNum(amount);
                                                 // Set only on confirming. After a cancel the setting
                                                 // stays as it was, and the offer comes back on the
                                                 // next opening or confirm tap.
                                                 settings().GetElfStoneCompensation = 1;
                                             })});
}

void HLRelicSelect::confirmReactiveBtnTapped() {
    // A panel that is fading out would take the sequence with it.
    if (isProcessReactive || closing()) return;
    // The amount owed depends on the present lives and level, so the offer has to be accepted
    // before a new life can begin. This tap only brings the offer up again.
    if (settings().GetElfStoneCompensation == 0) return checkElfStoneCompensation();
    // Set before the routine starts, so a second tap returns at the top.
    isProcessReactive = true;
    playReactiveAnim();
    startRoutine(IEReactiveAnim());
}

void HLRelicSelect::closeBtnTapped() {
    if (isProcessReactive) return;
    hide();
    refreshHome();
}

void HLRelicSelect::playReactiveAnim() {
    SLEffectManager::Instance().playCommonEffectRevive({});
    // Effects are made to lie on the battle field, far below the panels.
    for (Node* effect : SLGameObjectPool::Instance()->node().children()) effect->sortingOrder = ui::orders::blocker + 1;
}

Routine HLRelicSelect::IEReactiveAnim() {
    // Switching the node on starts `RebornAnimation`, and the wait below runs alongside it until
    // the white is complete.
    rebornAnim->setActive(true);
    sound().PlayButtonSound(Sound::Reborn);
    co_await seconds(RebornAnimation::climax);

    // From here the white hides the change: the window vanishes and the home scene is redrawn for
    // the new life.
    window->alpha = 0;
    clearData();
    // The flash takes 1.4 seconds to clear, which this wait and the following half second cover
    // together.
    co_await seconds(1);
    // Read after `clearData`, so this is the number of the life that has just begun.
    const int life = SDDataManager::GetDimension();
    glitch->setActive(life >= firstLifeWithoutIntro);
    co_await seconds(0.5F);

    // Early lives mark the opening animation as not played and load the scene "new", unless
    // `isUploadingVQData` is set. Later lives stay in the present scene and get the glitch and a
    // message.
    if (life < firstLifeWithoutIntro) {
        settings().openSceneAnimPlayed = 0;
        if (!gameManager().isUploadingVQData) SLLoadingSceneController::LoadScene("new");
    } else {
        co_await seconds(1.5F);
        glitch->setActive(false);
        SLPopoutController::CreatePopoutAlert({.message = T("C7CrossDimension", life)});
        if (SDLevelSelect* levelSelect = shownPanel<SDLevelSelect>()) levelSelect->initLevelSelect();
        co_await seconds(0.5F);
    }
    endSequence();
}

void HLRelicSelect::endSequence() {
    isProcessReactive = false;
    rebornAnim->setActive(false);
    // The window was made transparent during the sequence and would stay so at the next opening.
    window->alpha = 1;
    setActive(false);
}

void HLRelicSelect::clearData() {
    // The reward has to be granted first, because `rebornReward()` works from the life that
    // `beginNextLife` ends.
    addElfStone();
    SDDataManager::beginNextLife();
    if (SDHomeScene* homeScene = findPanel<SDHomeScene>()) {
        homeScene->reactiveDoor->initReactiveDoor();
        // `refreshStrip` only redraws. `initRebornInfoPanel` could start a first-time step
        // underneath the running sequence.
        homeScene->rebornInfo->refreshStrip();
        homeScene->refreshHomeInfo();
        homeScene->refreshRedDots();
    }
}

void HLRelicSelect::addElfStone() {
    const RebornReward reward = rebornReward();
    SDDataManager::addElfStoneNum(reward.elfStones);
    if (reward.crystals > 0) SDDataManager::addCrystalNum(reward.crystals);
}

}  // namespace game
