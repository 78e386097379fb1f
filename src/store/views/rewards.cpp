/*
 * Gives gems, gold, potions and materials together with the window or message that announces them,
 * and refuses offers the player has no room or gems for. The reward functions change the balance
 * themselves, so a caller must not add the goods again. The require functions have already told
 * the player when they return false, so the caller only has to stop.
 */
#include "store/views/rewards.h"

#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"

namespace game {

void rewardGems(int gems) {
    SLPopoutController::CreateGemRewardsPopoutAlert({.title = T("YouGetRewards"), .message = cat(gemMark, gems)});
    SDDataManager::ChangeGem(gems);
}

void rewardCoins(const Number& coins, Action onOk) {
    // Without onOk the window gets no action at all, rather than a wrapped empty one.
    SLPopoutController::CreateCoinRewardsPopoutAlert({.title = T("YouGetRewards"),
                                                      .message = coinMark + coins.ToString(),
                                                      .action = onOk ? onConfirm(std::move(onOk)) : nullptr});
    SDDataManager::AddCoin(coins);
}

void rewardPotionGift(int potionId, int potions, int gold, int gems) {
    const Row row = SDDataManager::ReadFromCSV("potion").findById(potionId);
    SDDataManager::addPotion(potionId, false, potions);
    // A potion id missing from the table leaves the picture name empty. The gold goes in as the
    // message, so 500 reads "X500".
    SLPopoutController::CreateDailyNoviceGiftBuySuccessPopoutAlert(potions, gems, row ? row["image"] : "",
                                                                   SDDataManager::getPotionNameById(potionId),
                                                                   {.title = T("YouGot"), .message = cat("X", gold)});
    SDDataManager::AddCoin(gold);
    SDDataManager::ChangeGem(gems);
}

void rewardMaterial(int materialId, int count) {
    SDDataManager::addMaterial(materialId, count);
    showMessage(cat(SDDataManager::getMaterialNameById(materialId), "+", count));
}

bool requireRoom(Room needed) {
    if (hasRoom(needed)) return true;
    showMessage(T("Inventory_Full_Buy"));
    return false;
}

bool requireGemsOrOfferStore(int price) {
    // A balance equal to the price passes; with less, the message comes first and then the store.
    if (SDDataManager::GetGem() >= price) return true;
    showMessage(T("DiamondNotEnough"));
    gameManager().goToStore(topBar(), true, false);
    return false;
}

}  // namespace game
