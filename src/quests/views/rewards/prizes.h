#pragma once

#include "frame/views/panel.h"
#include "quests/rules/reward_tables.h"

// Showing a prize, and handing it over.
namespace game {

namespace rewards {

// Each gives the amount with its window.
void getCoin(int amount);
void getGem(int amount);
/// Never refuses: the caller checks dates, and the guild's room for a knight.
void give(Prize prize);

Sprite pictureOf(Prize prize);
/// "X100", or what kind of knight.
std::string captionOf(Prize prize);

}  // namespace rewards

/// A cell of a calendar or of the first clears: a heading, the prize, and marks for its state.
class PrizeTile : public Component {
public:
    Prize prize;
    bool isRewardReceived = false;

    Ref<Text> headingText;
    Ref<Text> rewardNumText;
    Ref<Image> bgImg;
    Ref<Image> contentImg;
    Ref<Node> receivedImg;
    Ref<Node> canReceivedAnim;

    void build(Node& root) override;

protected:
    void showPrize(Prize shown, std::string heading);
    /// A lit tile that is not received yet invites a claim.
    void showState(bool lit, bool received);
};

/// The gold and the gems of a quest, side by side.
struct RewardLine {
    Ref<Text> gold;
    Ref<Text> gems;
    Ref<Node> gemPanel;

    RewardLine() = default;
    RewardLine(ui::Box parent, float fontSize);

    /// No gems, no gem panel.
    void show(int goldNum, int gemNum, std::string_view prefix = {}) const;
};

}  // namespace game
