#pragma once

#include "frame/views/panel.h"

namespace game {

/// A milestone of the growth fund: a row for a list. Set `fondIndex`, then call `initFond`.
class HLSingleFond : public Component {
public:
    int fondIndex = 0;
    /// The best floor that it asks for.
    int reqLvNum = 0;
    int rewardGemNum = 0;
    bool isRewardCanGet = false;

    Ref<Text> gemText;
    Ref<Text> titleText;
    Ref<ui::PushButton> rewardBtn;

    void initFond();
    void getRewardBtnTapped();
    static void getGem(int num);

    void build(Node& root) override;
};

}  // namespace game
