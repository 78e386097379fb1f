#pragma once

#include <array>

#include "frame/views/panel.h"

namespace game {

class HLSingleDrop;
class SummonAnimation;

/// Rolls, grants and shows the six items of a summon.
class HLSummonResult : public Panel {
public:
    /// Summon stone, permanent potion, battle potion, handheld, armour, stone.
    std::array<Ref<HLSingleDrop>, 6> drops;
    Ref<Text> numText;

    void initSummonStone();
    void closeBtnTapped() { hide(); }
    static int getRandomPermanentStoneId();

    void build(Node& root) override;
};

/// The item summon's card in the purchase store.
class HLSummonPanel : public Component {
public:
    /// In gems.
    int price = 100;

    Ref<Image> logoImg;
    Ref<Text> summonTimesText;
    /// Buys the summon for money; the store binds it.
    Ref<ui::PushButton> buyBtn;
    Link<SummonAnimation> summonAnim;
    Link<HLSummonResult> summonPanel;

    void refreshLogo();
    void summonBtnTapped();
    static void summonInfoBtnTapped();
    /// The items are added at once, so that they are safe whatever becomes of the show that follows.
    void summonSuccess();
    static bool hasRoomForSummon();

    void build(Node& root) override;
    void onEnable() override { refreshLogo(); }
};

}  // namespace game
