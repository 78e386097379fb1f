/*
 * Hands prizes over and draws them. give chooses the way of paying by the prize's type, while
 * pictureOf and captionOf turn the same type and amount into a sprite and a caption. For a knight
 * the amount is a number of stars, not a quantity. PrizeTile shows one prize with its claim state,
 * and RewardLine shows a quest's gold and gems; neither of them pays anything out.
 */
#include "quests/views/rewards/prizes.h"

#include <algorithm>

#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "knights/rules/levels.h"
#include "quests/rules/reward_draws.h"
#include "quests/views/rewards/knight_reveal.h"
#include "store/views/rewards.h"

namespace game {
namespace rewards {
namespace {

/// The larger the amount, the larger the heap in the picture.
int heapOf(int amount, std::initializer_list<int> steps) {
    // Counts the steps that the amount has reached. With the gem steps 10, 50, 100, 200 and 400,
    // an amount of 120 gives 3, exactly 10 gives 1, and 9 gives 0.
    return static_cast<int>(std::ranges::count_if(steps, [amount](int step) { return amount >= step; }));
}

}  // namespace

void getCoin(int amount) {
    SLPopoutController::CreateCoinRewardsPopoutAlert({.title = T("YouGetRewards"),
                                                      .message = cat(coinMark, amount),
                                                      .action = onConfirm([] { gameManager().isGamePaused = false; })});
    // Credited without waiting for the player's answer: the window's action only lifts the pause.
    SDDataManager::AddCoin(amount);
}

void getGem(int amount) {
    rewardGems(amount);
}

void give(Prize prize) {
    switch (prize.type) {
        case SignUpType::Gold: return getCoin(prize.amount);
        case SignUpType::Gem: return getGem(prize.amount);
        case SignUpType::Knight: return revealKnight(getRandomRareKnight(prize.amount));
        case SignUpType::ElfStone:
            showMessage(cat(T("ElfStone"), " +", prize.amount));
            return SDDataManager::addElfStoneNum(prize.amount);
    }
}

Sprite pictureOf(Prize prize) {
    // The result is part of the sprite's name, so two steps need the pictures 0 to 2, and the five
    // gem steps below need 0 to 5. A new step needs a new picture.
    if (prize.type == SignUpType::Gold) return cat("Store/goldPack/", heapOf(prize.amount, {5000, 100'000}));
    if (prize.type == SignUpType::Gem) return cat("Store/gemPack/", heapOf(prize.amount, {10, 50, 100, 200, 400}));
    if (prize.type == SignUpType::ElfStone) return "Icons/elfStone";
    return prize.amount == maxPlainStars ? "Hiring/offer/0" : "Quests/knightReward";
}

std::string captionOf(Prize prize) {
    if (prize.type == SignUpType::Knight) return T(cat("SIGNUP_RANDOM_", prize.amount, "_STAR_KNIGHT"));
    return cat("X", prize.amount);
}

}  // namespace rewards

void PrizeTile::build(Node& root) {
    const ui::Box tile = ui::Box(root).asColumn(2).padding({12, 12, 12, 14});
    bgImg = tile.background(ui::surfaceSprite(Surface::Card));
    headingText = tile.text("heading", Style::Value).fontSize(24);
    const ui::Box stage = tile.group().minHeight(92).grow();
    const auto rays = stage.image("rays", "Fx/rays").size(150).color(ui::colors::gold).into(canReceivedAnim);
    rotateTo(rays.node(), -360, 12).ease(Ease::Linear).loops(Tween::forever).realTime();
    contentImg = stage.image("content").fill();
    receivedImg = stage.image("received", "Quests/received").size(68);
    rewardNumText = tile.text("amount", Style::Value).wraps();
}

void PrizeTile::showPrize(Prize shown, std::string heading) {
    prize = shown;
    headingText->setText(std::move(heading));
    contentImg->setSprite(rewards::pictureOf(prize));
    ui::Widget(*rewardNumText).fontSize(prize.type == SignUpType::Knight ? 20 : 24).says(rewards::captionOf(prize));
}

void PrizeTile::showState(bool lit, bool received) {
    constexpr float receivedAlpha = 0.4F;
    isRewardReceived = received;
    bgImg->setSprite(lit ? "Kit/litCard" : ui::surfaceSprite(Surface::Card));
    contentImg->node().alpha = received ? receivedAlpha : 1;
    receivedImg->setActive(received);
    // A lit tile that is already received keeps its lit card but loses the rays, and its picture
    // is faded under the mark.
    canReceivedAnim->setActive(lit && !received);
}

RewardLine::RewardLine(ui::Box parent, float fontSize) {
    const auto amount = [&](ui::Box box, std::string name, Sprite icon) {
        box.icon(icon, fontSize * 1.35F);
        return box.text(std::move(name), Style::Value).fontSize(fontSize);
    };
    gold = amount(parent.row(4), "gold", "Icons/gold");
    // The whole row goes into gemPanel, so that show can hide the icon together with the number.
    gems = amount(parent.row(4).into(gemPanel), "gems", "Icons/gem");
}

void RewardLine::show(int goldNum, int gemNum, std::string_view prefix) const {
    gold->setText(cat(prefix, Number(goldNum).ToString()));
    gems->setText(cat(prefix, gemNum));
    gemPanel->setActive(gemNum > 0);
}

}  // namespace game
