#pragma once

#include "frame/views/panel.h"

namespace game {

/// The wheel of six prizes.
class HLLuckyPanel : public Panel {
public:
    Ref<Node> wheelPanel;
    /// The buttons, which fade out during a spin.
    Ref<Node> canvasGroup;
    Ref<Node> blockImg;
    Ref<Node> selectedAnim;

    /// A third of the degrees that the wheel turns in a second.
    float RotationSpeed = 0;
    /// The wheel may stop.
    bool endFlag = false;
    int finalAngle = 0;
    /// A paid spin is running.
    bool isProcesssing = false;

    /// Opens the panel.
    void luckBtnTapped() const { show(); }
    void closeBtnTapped() const { hide(); }
    void getRewardByGem();
    /// The free spin, after a video.
    void getReward();
    static int getRandomPrice();

    void build(Node& root) override;
    void update() override;

private:
    Routine IESpin();
};

}  // namespace game
