#pragma once

#include "frame/views/panel.h"

namespace game {

/// The one-time gift for the first gem pack ever bought.
class HLChargeGift : public Panel {
public:
    /// The home button that calls `chargeGiftBtnTapped`. The home scene sets it, then calls `initChargeGiftState`.
    Ref<Node> ChargeGiftBtn;
    Ref<ui::PushButton> GetBtn;

    void initChargeGiftState();
    void chargeGiftBtnTapped();
    void chargeGotBtnTapped();
    void closeBtnTapped() { hide(); }
    /// Whether any gem pack has been bought.
    static bool checkChargeGemState();

    void build(Node& root) override;

private:
    Routine IEAnnounceGift();
};

}  // namespace game
