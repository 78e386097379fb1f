/*
 * Sums up the stats that a unit fights with, and hands out and shows the materials that enemies
 * drop. A knight's sheet starts from its own stats and adds each worn part; an enemy's is a plain
 * copy. A drop is granted to the player first, then announced in a message, while a routine lifts
 * and fades its picture. Ordinary enemies use one picture, bosses a grid of cells made in advance.
 */
#include "battle/views/unit/stat_sheets.h"

#include "battle/rules/floor_draws.h"
#include "battle/rules/run.h"
#include "battle/views/battle_orders.h"
#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "inventory/rules/item_stats.h"
#include "ui/kit.h"

namespace game {

namespace {

constexpr float MOVE_UP_TIME = 0.6F;
constexpr float MOVE_UP_HEIGHT = 100;
constexpr float MOVE_UP_SCALE = 1.3F;
constexpr float hoverTime = 0.3F;
constexpr float dropFadeTime = 0.3F;
constexpr float dropSide = 56;
constexpr int dropsPerRow = 5;
// Drops are announced in the middle of a fight, so their messages are small and keep above the fighters' heads.
constexpr Vec2 messagePlace{0, 250};
constexpr float messageScale = 0.72F;
// A boss falls alone, so its drops are told where it stood, right of the knights and above the badges' hint: a
// message rises as it leaves, and from over the fighters' heads it would rise over the turn bar.
constexpr Vec2 bossMessagePlace{165, -170};
constexpr float bossMessageWidth = 520;

// The material is granted here, before any animation starts, so the player's gain does not depend
// on the routine finishing.
void drop(int materialId, Image& picture) {
    battle::grantMaterial(materialId);
    picture.setSprite(materialSprite(materialId));
}

/// One message that names each material once, with its count.
SLPopoutController& announce(std::vector<int> materialIds, Vec2 place) {
    // Takes the ids by value because the loop uses them up. For ids 3, 7, 3 the first pass removes
    // both 3s and writes a count of 2, the second writes 7 with a count of 1.
    std::string text;
    while (!materialIds.empty()) {
        // A copy, not a reference: std::erase moves elements while it compares, which would change
        // a reference into the same vector.
        const int id = materialIds.front();
        const auto count = static_cast<int>(std::erase(materialIds, id));
        text += cat(text.empty() ? "" : " · ", SDDataManager::getMaterialNameById(id), '+', count);
    }
    SLPopoutController& message = SLPopoutController::CreatePopoutMessage(text);
    message.node().position = place;
    message.node().setScale(messageScale);
    return message;
}

void rise(Node& picture, float height) {
    moveTo(picture, picture.position + Vec2{0, height}, MOVE_UP_TIME);
    scaleTo(picture, MOVE_UP_SCALE, MOVE_UP_TIME);
}

}  // namespace

void SDHeroController::InitHeroBasicProperties() {
    // Assigns just the StatBlock part and overwrites what was there, so it has to come before the
    // parts are added. With a hero set, a repeated call starts afresh instead of adding the
    // equipment twice.
    if (_hero) StatBlock::operator=(*_hero);
    // A second stone counts only for a knight allowed to wear two; empty slots are skipped below.
    const Ref<SDStone> secondStone = canEquipTwoStones ? _stone2 : nullptr;
    const std::array<Ref<SDBasicProperty>, 6> parts{_armor, _slaveHand, _masterHand, _stone1, secondStone, _relic};
    for (const auto& part : parts) {
        if (part) addStats(*part);
    }
    addRelicEffect();
}

void SDEnemyController::InitEnemyBasicProperties() {
    if (_enemy) StatBlock::operator=(*_enemy);
}

int SDEnemyController::getDropItemId() {
    return battle::drawFrom(battle::getDropItemsId(gameManager().currentLevel));
}

void SDEnemyController::showDropItem() {
    // A roll equal to the chance drops nothing: at a chance of 0.3, a roll of 0.25 drops and 0.3
    // does not.
    if (world().random().value() >= battle::dropChance(gameManager().currentLevel)) return;
    const int id = getDropItemId();
    drop(id, *dropItemImg);
    announce({id}, messagePlace);
    startRoutine(IEShowDropItemAnim());
}

void SDEnemyController::showDropItems() {
    const std::vector<int> ids = battle::drawBossDrops(gameManager().currentLevel);
    int cell = 0;
    // Needs a cell for each id, so a boss may not drop more than the maxBossDrops cells that build
    // creates.
    for (const int id : ids) drop(id, *dropItems->child(cell++).get<Image>());
    ui::Box(*announce(ids, bossMessagePlace).alertWindow).maxWidth(bossMessageWidth);
    startRoutine(IEShowDropItemsAnim());
}

Routine SDEnemyController::IEShowDropItemAnim() {
    dropItemImg->setActive(true);
    rise(dropItemImg->node(), MOVE_UP_HEIGHT);
    // Waits 0.9 seconds: 0.6 for the rise and 0.3 at rest before the fade.
    co_await seconds(MOVE_UP_TIME + hoverTime);
    fadeTo(*dropItemImg, 0, dropFadeTime);
}

Routine SDEnemyController::IEShowDropItemsAnim() {
    fadeTo(*dropItems, 1, 0.2F);
    for (int cell = 0; cell < dropItems->childCount(); ++cell) {
        // Heights vary by up to 10 either way. The scatter draws from the cosmetic generator, not
        // from the one that decides drops.
        rise(dropItems->child(cell), MOVE_UP_HEIGHT + static_cast<float>(world().cosmeticRandom().range(-10, 10)));
        // Staggers the cells: the sixth starts about 0.15 seconds after the first.
        co_await seconds(0.03F);
    }
    co_await seconds(MOVE_UP_TIME + hoverTime);
    fadeTo(*dropItems, 0, dropFadeTime);
}

void SDEnemyController::build(Node& root) {
    const ui::Box drops =
        ui::Box(root).group("drops").centredOn(Anchor::Bottom, {0, 60}).order(battle::orders::numbers);
    dropItemImg = drops.image("dropItemImg").size(dropSide).hidden();
    const ui::Box cells = drops.grid(dropsPerRow, 6).named("dropItems").offset({0, 40}).into(dropItems);
    for (int cell = 0; cell < battle::maxBossDrops; ++cell) cells.image("drop").size(dropSide);
    // The cells are hidden through their group's alpha, which the boss routine fades in and out
    // again.
    dropItems->alpha = 0;
}

}  // namespace game
