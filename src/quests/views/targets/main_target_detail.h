#pragma once

#include "quests/views/rewards/prizes.h"

namespace game {

class HLMainTarget;

/// The main target in full. Its button, "stateBtn", claims the reward or leads to where the work is.
class MainTargetDetail : public Panel {
public:
    Ref<Text> targetDetailContent;
    Ref<ui::Bar> targetProgress;
    Ref<ui::PushButton> targetStateBtn;

    void showTarget(HLMainTarget& target);

    void build(Node& root) override;

private:
    Ref<HLMainTarget> target_;
    Ref<Image> picture_;
    RewardLine reward_;
};

}  // namespace game
