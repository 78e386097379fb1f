#pragma once

#include "frame/rules/table.h"
#include "quests/views/rewards/prizes.h"

namespace game {

class HLBasicRedDotController;

/// A row of the achievements. Its button is named "claimBtn".
class HLSingleAchieve : public Component {
public:
    HLSingleAchieve(Row row, bool received)
        : id(row.integer("id")), isAchieveReceived(received), row_(std::move(row)) {}

    int id;
    bool isAchieveReceived;
    /// Reached, and not received yet.
    bool isAchieveFinished = false;
    int achieveReqNum = 0;
    int achieveCurrNum = 0;
    int achieveBonusGoldNum = 0;
    int achieveBonusGemNum = 0;

    Ref<Text> achieveTitle;
    Ref<Text> achieveContent;
    Ref<ui::Bar> achieveProgress;
    Ref<ui::PushButton> achieveReceiveBtn;
    Ref<Node> imgRewardReceived;
    Ref<HLBasicRedDotController> redDotAchieve;

    void initAchieve();
    /// The lifetime value that an achievement of that kind measures.
    static int getAchieveCurrNum(std::string_view kind);
    void achieveBtnTapped();

    void build(Node& root) override;

private:
    Row row_;
    RewardLine reward_;
};

}  // namespace game
