#pragma once

#include "frame/views/panel.h"

namespace game {

/// The choice between king and queen: a card that turns over when the choice changes.
class HLSelectSex : public Panel {
public:
    Ref<Image> headImg;
    Ref<Node> frameImg;
    /// The button of the current choice is lit and disabled.
    Ref<ui::PushButton> maleBtn;
    Ref<ui::PushButton> femaleBtn;
    bool isMale = true;
    /// Seconds for half a turn.
    float ANIMTIME = 0.2F;

    void initSelectPanel();
    void maleBtnTapped() { startRoutine(IEChangeToMale()); }
    void femaleBtnTapped() { startRoutine(IEChangeToFemale()); }
    void confirmBtnTapped() const;

    void build(Node& root) override;
    void start() override { initSelectPanel(); }

private:
    void choose(bool male);
    void showPortrait() const;
    void enableOtherButton() const;
    Routine IEChangeToMale() { return IETurnCard(true); }
    Routine IEChangeToFemale() { return IETurnCard(false); }
    Routine IETurnCard(bool male);
};

}  // namespace game
