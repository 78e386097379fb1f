/*
 * Checks what becomes of a reviving potion between its choice and its use: a wrong target leaves
 * it pending, a living knight is healed by it, and leaving the battle gives it back. Both tests
 * start from a helper that stocks one potion and chooses it on floor 1.
 */
#include "battle_test.h"
#include "inventory/rules/item_stacks.h"
#include "skills/views/models/character_model.h"

namespace game {
namespace {

constexpr int revivingPotion = 10040;

class PotionTurn : public BattleTest {
protected:
    void chooseRevivingPotion() {
        SDDataManager::addPotion(revivingPotion, true, 1);
        enter(1);
        game.play("tap potionBtn\n tap HLPotionPanel/cell0\n tap useBtn\n wait 0.5");
        ASSERT_TRUE(gameManager().isUsingPotion);
    }
};

TEST_F(PotionTurn, TheWrongSideJumpsAndALivingKnightIsHealed) {
    chooseRevivingPotion();
    tap(enemy());
    EXPECT_EQ(enemy().model()._armatureComp->animationName(), "jump");
    game.wait(0.6);

    // One hit point leaves room for healing to show.
    knight()._hpController->setHp(1);
    tap(knight());
    await([] { return knight()._hpController->CurrentHp > 1; });
    EXPECT_EQ(fight().remainingHeroUnits.size(), 1U);
    awaitTurn();
    EXPECT_EQ(SDDataManager::getPotionNum(revivingPotion), 0);
}

TEST_F(PotionTurn, LeavingGivesAChosenPotionBack) {
    chooseRevivingPotion();
    game.jumpToScene("GameScene");
    EXPECT_FALSE(gameManager().isUsingPotion);
    EXPECT_EQ(SDDataManager::getPotionNum(revivingPotion), 1);

    chooseRevivingPotion();
    // The first potion came back and the helper added another, so a restart that returns the
    // chosen one leaves two.
    game.restart();
    EXPECT_EQ(SDDataManager::getPotionNum(revivingPotion), 2);
}

}  // namespace
}  // namespace game
