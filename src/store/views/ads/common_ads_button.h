#pragma once

#include "frame/rules/number.h"
#include "frame/views/panel.h"

namespace game {

/// A row of two buttons that pay for one action: gold, and one of a ticket, a video and gems.
/// `row.add<HLCommonAdsBtn>("upgradeBtn", [this] { upgradeBtnTapped(); })`
class HLCommonAdsBtn : public Component {
public:
    /// The video does not run `onSuccess`: it is the forge upgrade's, whose reward the ads manager grants.
    explicit HLCommonAdsBtn(Action onSuccess) : onSuccessEvent(std::move(onSuccess)) {}

    Action onSuccessEvent;
    int adsTicketsNum = 0;
    int gemNum = 2;
    Number goldNum = 2000;

    Ref<ui::PushButton> adsBtn;
    Ref<ui::PushButton> adsTicketBtn;
    Ref<ui::PushButton> gemBtn;
    Ref<Text> adsTicketsNumText;
    Ref<Text> gemNumText;
    Ref<Text> goldNumText;

    void initAdsBtn();
    /// Always for the first seven rewards, and then one time in five.
    static bool checkIfShowAds();
    void refreshGoldUpgradePrice(int itemRarity);

    void adsTicketBtnTapped();
    void gemBtnTapped();
    void goldBtnTapped();

    void build(Node& root) override;
    void start() override { initAdsBtn(); }

private:
    void paid();
};

}  // namespace game
