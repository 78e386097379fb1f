#pragma once

#include "frame/rules/number.h"
#include "frame/views/panel.h"

namespace game {

class HLPageController;

/// What every result panel shows: the run's gold with the offer of five times as much, its drops, and a hint.
class ResultPanel : public Panel {
public:
    /// The ad of the offer was watched to its end.
    void doubleCoin();
    void homeBtnTapped();

protected:
    void buildSpoils(ui::Box page);
    /// Counts the result, and ends what lasts only for a run.
    static void closeRun();
    void showSpoils(const Number& goldGot);
    virtual void doubleCoinBtnTapped();

private:
    void getDoubleCoin() const;
    void checkLastDoubleCoinTime();
    void showDrops();
    void showFailHintText();
    void playDoubleCoinAnim();
    void resetScollViewPosition();
    Routine IEPlayDoubleCoin();
    Routine IEResetScollViewPosition();
    Routine IERotateHints();

    Number goldNum;
    Ref<Text> goldText;
    Ref<Text> fiveGoldText;
    Ref<Node> doubleCoinBtn;
    Ref<Node> doubleCoinTrans;
    Ref<Text> doubleCoinTimesText;
    Ref<HLPageController> pageController;
    Ref<ScrollView> scrollRect;
    Ref<Node> bonusBGTrans;
    Ref<Text> failHintText;
};

}  // namespace game
