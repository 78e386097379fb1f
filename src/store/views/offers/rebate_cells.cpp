/*
 * Draws and pays out the rows of the rebate lists, one kind for charging and one for spending
 * gems. Both share RebateCell: show() compares currNum with the tier's requirement and words the
 * rewards, and grant() hands them over. A tap checks the conditions first, then marks the tier as
 * claimed, grants it, redraws the row and refreshes the panel's badge. The owner sets the index
 * and currNum before the row is drawn.
 */
#include "store/views/offers/rebate_cells.h"

#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/guild_room.h"
#include "home/rules/currencies.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "online/rules/time_manager.h"
#include "quests/rules/reward_draws.h"
#include "quests/views/rewards/knight_reveal.h"
#include "store/rules/offer_tables.h"
#include "store/views/offer_card.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/rewards.h"

namespace game {
namespace {

constexpr RarityOdds onlyFiveStars{0, 0, 0, 0, 1};

std::string potionText(int id, int count) {
    return cat(SDDataManager::getPotionNameById(id), " x", count);
}

// Lists what grant() gives, leaving out the rewards that a tier has none of. A new kind of reward
// has to be added to both.
std::string describe(const RebateTier& tier, std::string_view medalKey) {
    std::string text = cat(coinMark, " x", Number(tier.coins).ToString());
    // Each reward can bring its own leading comma because the gold always stands first.
    const auto add = [&](const std::string& reward) { text += ", " + reward; };
    add(potionText(tier.potionId, tier.potionNum));
    if (tier.elfStones > 0) add(cat(T("ElfStone"), " x", tier.elfStones));
    if (tier.battlePotions > 0) add(potionText(rebateBattlePotionId, tier.battlePotions));
    if (tier.medals > 0) add(T(medalKey, tier.medalLevel, tier.medals));
    // The count is written only from two suits up; a single one is just named.
    if (tier.suits > 0) add(T("C5_RebateConsume33", tier.suitLevel) + (tier.suits > 1 ? cat(" x", tier.suits) : ""));
    if (tier.knightStars > 0) add(T(cat("SIGNUP_RANDOM_", tier.knightStars, "_STAR_KNIGHT")));
    return text;
}

void givePotion(int id, bool canUseInGame, int count) {
    SDDataManager::addPotion(id, canUseInGame, count);
    showMessage(cat(SDDataManager::getPotionNameById(id), "+", count));
}

// A suit is one five-star piece of each of the three kinds. Giving the level as both ends of the
// range pins the draw to it, and a kind with no matching row is passed over without a message.
void giveSuit(int level) {
    for (const EquipType kind : {EquipType::Handheld, EquipType::Armor, EquipType::Stone}) {
        const Row row = drawEquipment(kind, drawRarity(onlyFiveStars), {level, level});
        if (!row) continue;
        giveEquipment(kind, row);
        showMessage(cat(T("YouGetRewards"), " ", SDDataManager::getEquipNameTranslation(row["name"])));
    }
}

}  // namespace

void RebateCell::build(Node& root) {
    const auto row = ui::Box(root).asRow(12).on(Surface::Card);
    picture = row.icon({}, 92);
    const auto words = row.column(4).grow();
    titleText = words.text("title", Style::Heading).fontSize(26).left();
    rewardText = words.text("reward", Style::Note).fontSize(20).left();
    const auto side = row.column(6).width(140);
    rewardBtn = side.button("rewardBtn", "", Tone::Go, [this] { getRewardBtnTapped(); }).small();
    progress = side.bar("progress", Tone::Gold);
}

// reqNum must be above zero, since the progress is divided by it.
void RebateCell::show(const RebateTier& tier, std::string_view titleKey, std::string_view medalKey, bool claimed) {
    reqNum = tier.reqNum;
    isRewardCanGet = currNum >= reqNum && !claimed;
    titleText->setText(T(titleKey, reqNum));
    rewardText->setText(describe(tier, medalKey));
    progress->set(static_cast<float>(currNum) / static_cast<float>(reqNum),
                  cat(std::min(currNum, reqNum), "/", reqNum));
    showClaimState(*rewardBtn, isRewardCanGet, claimed);
}

// Nothing is checked here: the caller has already made sure of the room and marked the tier as
// claimed.
void RebateCell::grant(const RebateTier& tier) {
    showMessage(cat(T("YouGetRewards"), coinMark, Number(tier.coins).ToString()));
    SDDataManager::AddCoin(tier.coins);
    givePotion(tier.potionId, false, tier.potionNum);
    if (tier.elfStones > 0) {
        showMessage(cat(T("ElfStone"), "+", tier.elfStones));
        SDDataManager::addElfStoneNum(tier.elfStones);
    }
    // Battle potions are added as usable in the game, unlike the tier's other potions, so they are
    // a second item to find room for.
    if (tier.battlePotions > 0) givePotion(rebateBattlePotionId, true, tier.battlePotions);
    if (tier.medals > 0) rewardMaterial(ancientMedalId(tier.medalLevel), tier.medals);
    for (int suit = 0; suit < tier.suits; ++suit) giveSuit(tier.suitLevel);
    if (tier.knightStars > 0) revealKnight(rewards::getRandomRareKnight(tier.knightStars));
}

void HLSingleCharge::initCharge() {
    // Four tiers in a row share a picture: indexes 0 to 3 use picture 0, and 4 to 7 use picture 1.
    picture->setSprite(cat("Store/noviceGift/", chargeIndex / 4));
    show(chargeTiers.at(chargeIndex), "C5_ChargeRebate4", "C5_RebateConsume22",
         settings().chargeGotState[chargeIndex] != 0);
}

void HLSingleCharge::getRewardBtnTapped() {
    const RebateTier& tier = chargeTiers.at(chargeIndex);
    // The room is asked for by suits, as each suit adds at most one piece of a kind. All checks
    // come before the tier is marked, so a refusal leaves it claimable.
    if (!requireRoom({.equipment = tier.suits, .potions = tier.battlePotions > 0 ? 2 : 1})) return;
    if (tier.knightStars > 0 && !requireGuildRoom()) return;
    settings().chargeGotState[chargeIndex] = 1;
    grant(tier);
    initCharge();
    HLRebatePanel::refreshBadge();
}

void HLSingleConsumeGem::initConsume() {
    picture->setSprite(cat("Store/goldPack/", consumeIndex / 4));
    show(consumeTiers.at(consumeIndex), "C5_RebateConsume11", "C5_RebateConsume2",
         settings().consumeGotState[consumeIndex] != 0);
}

void HLSingleConsumeGem::getRewardBtnTapped() {
    // This claim also needs a confirmed clock. If either check fails, nothing is marked or given.
    if (!requireConfirmedClock() || !requireRoom({.potions = 1})) return;
    settings().consumeGotState[consumeIndex] = 1;
    grant(consumeTiers.at(consumeIndex));
    // Redrawing after the state is stored greys the button, and the badge is then refreshed with
    // this tier already counted as claimed.
    initConsume();
    HLRebatePanel::refreshBadge();
}

}  // namespace game
