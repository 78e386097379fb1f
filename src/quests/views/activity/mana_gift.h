#pragma once

#include "frame/views/panel.h"

namespace game {

/// Three packs for gems, on offer during a player's first week.
class HLManaGift : public Panel {
public:
    /// The home's button, which is shown only while the offer runs. Set it before `initManaGiftPanel`.
    Ref<Node> manBtn;
    Ref<Text> cdTimeText;
    double remainT = -1;
    bool activityState = false;

    void initManaGiftPanel();
    /// Opens the panel.
    void manaBtnTapped();
    void closeBtnTapped() const { hide(); }
    static void buyBtn1Tapped();
    static void buyBtn2Tapped();
    static void buyBtn3Tapped();

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
