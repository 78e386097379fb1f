#pragma once

#include "frame/views/panel.h"

namespace game {

class DoubleCoinWindow;

/// The offer of double gold, in the form that the edition has: its round entry button, which opens its window.
/// The home scene adds it to a column of buttons: `column.add<HLDoubleCoinPanel>("doubleCoin")`.
class HLDoubleCoinPanel : public Component {
public:
    /// Seconds that a period lasts.
    int duration = 0;
    /// Seconds left of the running period; negative without one.
    float remainT = -1;

    Ref<Node> doubleCoinBtn;
    Ref<Text> cdBtnText;
    Link<DoubleCoinWindow> doubleCoinStore;

    void initDoubleCoinPanel();
    void doubleCoinBtnTapped();
    void closeBtnTapped();
    /// Starts the period. It needs no offer in the scene.
    static void buyDoubleCoinSuccess();

    void build(Node& root) override;
    void start() override;
    void update() override;

private:
    void showCountdown(const std::string& time);
};

}  // namespace game
