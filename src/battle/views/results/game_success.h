#pragma once

#include "battle/views/results/countdown.h"
#include "battle/views/results/result_panel.h"

namespace game {

/// The result of a climb or of a side dungeon, won or lost.
class SDGameSuccess : public ResultPanel {
public:
    void initGameSuccessPanel(const Number& goldGot);
    /// Heads the panel as a victory. Without this it is a defeat.
    void celebrate();
    void replayBtnTapped();
    void cancleInvokeReplay();
    void autoHangBtnTapped();
    static int getHutDropItemId();

    void build(Node& root) override;

private:
    void doubleCoinBtnTapped() override;
    void refreshHutBgAndTitle();
    void refreshAutoHangBtnState();
    void showFloors();
    void replaySideDungeon();

    Ref<Button> retryBtn;
    Ref<Image> autoHangImg;
    Ref<Text> currPassLvText;
    Ref<Text> maxPassLvText;
    Ref<Node> newBest;
    Ref<Countdown> autoCloseText;
    Ref<Image> hutBg;
    Ref<Text> hutTitleText;
};

/// A bare ending with only home and replay, from before the result panel served losses too. No scene holds one.
class SDGameFail : public Component {
public:
    void homeBtnTapped();
    void replayBtnTapped();
};

}  // namespace game
