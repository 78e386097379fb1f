#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

/// Reincarnation: what it gives and takes, and the sequence that leads into the next life. Open it with `show()` and
/// `initRelicSelectPanel()`.
class HLRelicSelect : public Panel {
public:
    /// While the sequence runs, nothing on the screen takes taps.
    bool isProcessReactive = false;

    void initRelicSelectPanel();
    static std::string getElfInfo();
    /// Offers, until it is accepted, the elf stones owed for lives lived before they existed.
    static void checkElfStoneCompensation();

    void confirmReactiveBtnTapped();
    void closeBtnTapped();

    /// Grants the reward and resets the kingdom.
    static void clearData();
    static void addElfStone();

    void build(Node& root) override;

private:
    static void playReactiveAnim();
    Routine IEReactiveAnim();
    void endSequence();

    Ref<Node> window;
    Ref<Text> relicConfirmText;
    Ref<ScrollView> scrollRect;
    Ref<Node> rebornAnim;
    Ref<Node> glitch;
};

}  // namespace game
