/*
 * Shows the gold won from an enemy and adds it to the player's coins. The sum is booked at once in
 * showGold, so the hopping coins are mere show and stopping them costs nothing.
 */
#include "battle/views/unit/gold_controller.h"

#include "battle/views/gold_text.h"
#include "frame/rules/sound_manager.h"
#include "home/rules/currencies.h"
#include "ui/kit.h"

namespace game {

namespace {

constexpr float MOVE_HEIGHT = 60;
constexpr float MOVE_WIDTH = 30;
constexpr float MOVE_UP_DOWN_TIME = 0.15F;
constexpr float coinInterval = 0.1F;
constexpr int coinsPerBurst = 5;

}  // namespace

void SDGoldController::showGold(const Number& goldNum) {
    goldText->setActive(true);
    goldText->node().setScale(0);
    scaleTo(goldText->node(), 1, 0.25F).ease(Ease::OutBack);
    sound().PlayButtonSound(Sound::CoinShort);
    goldText->setText(battle::goldText(goldNum, "+"));
    SDDataManager::AddCoin(goldNum);
    startRoutine(creatGold(coinsPerBurst));
}

void SDGoldController::hideGold() {
    // The routines stop first, so none adds or moves a coin after the parent is emptied.
    stopAllRoutines();
    goldParent->destroyChildren();
    goldText->setActive(false);
}

Routine SDGoldController::creatGold(int count) {
    for (int made = 0; made < count; ++made) {
        // Every coin hops in its own routine. A hop takes 0.3 s and the next starts after 0.1 s,
        // so they overlap.
        startRoutine(IEHop(ui::Box(*goldParent).icon("Icons/gold", 34)));
        co_await seconds(coinInterval);
    }
}

Routine SDGoldController::IEHop(Ref<Node> coin) {
    const float sideways = world().cosmeticRandom().range(-MOVE_WIDTH, MOVE_WIDTH);
    moveTo(*coin, {sideways, MOVE_HEIGHT}, MOVE_UP_DOWN_TIME);
    co_await seconds(MOVE_UP_DOWN_TIME);
    // Lands twice as far out as its peak: 20 sideways at the top ends at 40.
    moveTo(*coin, {2 * sideways, 0}, MOVE_UP_DOWN_TIME).ease(Ease::InQuad);
}

void SDGoldController::build(Node& root) {
    const ui::Box box(root);
    goldParent = box.group("goldParent").offset({0, -40});
    goldText = box.text("goldText", ui::Style::Title).fontSize(34).color(ui::colors::gold).hidden();
}

}  // namespace game
