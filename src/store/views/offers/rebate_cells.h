#pragma once

#include "frame/views/panel.h"

namespace game {

struct RebateTier;

/// A tier of either rebate.
class RebateCell : public Component {
public:
    /// The panel's total, and what this tier asks for.
    int currNum = 0;
    int reqNum = 0;
    bool isRewardCanGet = false;

    Ref<Image> picture;
    Ref<Text> titleText;
    Ref<Text> rewardText;
    Ref<ui::Bar> progress;
    Ref<ui::PushButton> rewardBtn;

    virtual void getRewardBtnTapped() = 0;

    void build(Node& root) override;

protected:
    void show(const RebateTier& tier, std::string_view titleKey, std::string_view medalKey, bool claimed);
    static void grant(const RebateTier& tier);
};

/// A tier of the money charged.
class HLSingleCharge : public RebateCell {
public:
    int chargeIndex = 0;

    void initCharge();
    void getRewardBtnTapped() override;
};

/// A tier of the gems spent.
class HLSingleConsumeGem : public RebateCell {
public:
    int consumeIndex = 0;

    void initConsume();
    void getRewardBtnTapped() override;
};

}  // namespace game
