/*
 * Shows three chests and hands out the one reward that InitAllBonus draws before any is touched. A
 * tap, or a timer in auto battle, leads to bonusBtnTapped, which starts one opening routine, or
 * three when all chests may be opened. A second routine waits for the opening and then closes the
 * layer. isProcessing lets only the first tap through until InitAllBonus runs again, and build
 * must have filled the chests before that.
 */
#include "battle/views/bonus/bonus_chests.h"

#include "battle/views/scene/controls.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/sound_manager.h"

namespace game {

using SDConstants::BonusType;

namespace {

constexpr float OPEN_BONUS_TIME = 0.5F;
constexpr float autoOpenDelay = 3;
constexpr float passedOverAlpha = 0.4F;
constexpr Vec2 rewardPlace{0, 160};

// Other types show their picture without a caption.
std::string captionOf(const battle::Bonus& bonus) {
    switch (bonus.type) {
        case BonusType::Armor:
        case BonusType::Handheld: return cat(T("Lv."), bonus.bonusLv);
        case BonusType::Gold: return cat(bonus.amount.ToString(), ' ', T("Coins"));
        case BonusType::Gem: return cat(bonus.amount.ToString(), ' ', T("Diamonds"));
        default: return "";
    }
}

}  // namespace

void SDBonus::InitAllBonus() {
    bonus = battle::createRandomBonus(gameManager().currentLevel);
    for (const Chest& chest : chests) {
        chest.bonusTrans->setActive(false);
        chest.light->setActive(false);
        // White brings back the full opacity that the last opening faded away.
        chest.bonusImg->color = Color::white();
        chest.bonusImg->setSprite("Hud/chest/0");
    }
    isProcessing = false;
    // Dropped before a new call is queued, so that a delayed opening from an earlier showing does
    // not hit these chests.
    cancelCalls();
    if (settings().isAutoBattle) callAfter(autoOpenDelay, [this] { autoOpenARandomBonus(); });
}

void SDBonus::autoOpenARandomBonus() {
    // Takes the same way as a tap, so if the player was quicker, the guard there turns this call
    // away.
    bonusBtnTapped(world().random().range(0, chestCount));
}

void SDBonus::bonusBtnTapped(int chest) {
    // Sets the flag and reads its old value in one step; it stays set while the layer closes.
    if (std::exchange(isProcessing, true)) return;
    if (gameManager().openAllBonus) return openAllBonus();
    startRoutine(IECloseAfter(startRoutine(IEOpenBonus(chest, true))));
}

void SDBonus::openAllBonus() {
    StepHandle last;
    // The three run side by side, and each calls showBonus, so the reward is granted three times.
    // They last equally long, so waiting for the last one started is enough.
    for (int chest = 0; chest < chestCount; ++chest) last = startRoutine(IEOpenBonus(chest, false));
    startRoutine(IECloseAfter(last));
}

// Takes about 1.7 seconds: 0.5 of shaking, 0.2 with the open chest and its glow, then 1 for the
// reward.
Routine SDBonus::IEOpenBonus(int chest, bool hideOtherBox) {
    const Chest& opened = chests.at(chest);
    for (const Chest& other : chests) {
        if (hideOtherBox && &other != &opened) fadeTo(*other.bonusImg, passedOverAlpha, OPEN_BONUS_TIME);
    }
    // The first chest stands open under its reward; the others dissolve into theirs.
    fadeTo(*opened.bonusImg, chest == 0 ? 1 : 0, OPEN_BONUS_TIME);
    shake(opened.bonusImg->node(), OPEN_BONUS_TIME, 10, 24);
    co_await seconds(OPEN_BONUS_TIME);

    opened.bonusImg->setSprite("Hud/chest/1");
    opened.light->setActive(true);
    // Grants the reward and fills in its picture and caption while the reward node is still
    // hidden, so it never appears with old contents.
    showBonus(opened);
    co_await seconds(0.2F);

    opened.bonusTrans->setActive(true);
    // The nodes are used again after each boss, so place and scale must go back before the tweens
    // start.
    opened.bonusTrans->position = {};
    opened.bonusTrans->setScale(0);
    moveTo(*opened.bonusTrans, chest == 0 ? rewardPlace : Vec2{}, 0.3F);
    scaleTo(*opened.bonusTrans, 1, 0.3F).ease(Ease::OutBack);
    // The tweens take 0.3 of this second; the rest leaves time to look at the reward.
    co_await seconds(1);
}

Routine SDBonus::IECloseAfter(StepHandle opening) {
    co_await opening;
    closeBonusLayer();
}

// Runs once for each chest opened, and this is where the player receives the bonus.
void SDBonus::showBonus(const Chest& chest) {
    chest.picture->setSprite(battle::getImageName(bonus));
    chest.bonusLvText->setText(captionOf(bonus));
    sound().PlayButtonSound(Sound::TargetOrAchieveReward);
    battle::addBonus(bonus);
    if (bonus.type == BonusType::SpeedX5) {
        SDGameController::Instance()->_battleManager->gameUIController->enableSpeed3ModeSuccess();
    }
}

void SDBonus::closeBonusLayer() {
    SDGameController::Instance()->hideBonusLayer();
}

void SDBonus::build(Node& root) {
    ui::backdrop(root);
    const ui::Box layer = ui::Box(root);
    const ui::Box heading = layer.column(20).align(Align::Centre).offset({0, 290});
    heading.stack().on(Surface::Banner).padding({54, 12}).label("BonusTitle", Style::Title);
    heading.label("BonusHint", Style::Caption).fontSize(32);

    const ui::Box row = layer.row(10).offset({0, -60});
    for (int index = 0; index < chestCount; ++index) {
        Chest& chest = chests.at(index);
        const ui::Box place = row.group(cat("chest", index + 1)).size(215);
        // The index is captured by value, because the loop variable is gone by the time of a tap.
        place.tappable([this, index] { bonusBtnTapped(index); });
        chest.light = place.image("light", "Hud/chestGlow").size(400);
        rotateTo(*chest.light, 360, 6).ease(Ease::Linear).loops(Tween::forever).realTime();
        chest.bonusImg = place.image("bonusImg").size(215);
        const ui::Box reward = place.column(0).named("reward").align(Align::Centre).into(chest.bonusTrans);
        chest.picture = reward.image("picture").size(140);
        chest.bonusLvText = reward.text("caption", Style::Title).fontSize(32).color(ui::colors::gold);
    }
}

}  // namespace game
