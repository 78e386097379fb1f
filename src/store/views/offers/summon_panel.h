#pragma once

#include <array>

#include "frame/views/panel.h"
#include "store/rules/item_draws.h"

namespace game {

class HLSingleDrop;

/// Rolls, grants and shows the six items of a summon.
class HLSummonResult : public Panel {
public:
    /// Summon stone, permanent potion, battle potion, handheld, armour, stone.
    std::array<Ref<HLSingleDrop>, 6> drops;

    void initSummonStone();
    void closeBtnTapped() { hide(); }
    static int getRandomPermanentStoneId();

    void build(Node& root) override;
};

/// The item summon's card in the purchase store.
class HLSummonPanel : public Component {
public:
    static constexpr Room roomNeeded{.equipment = 1, .potions = 2};

    /// In gems.
    int price = 100;

    Ref<Image> logoImg;
    Ref<Text> summonTimesText;
    /// Buys the summon for money; the store binds it.
    Ref<ui::PushButton> buyBtn;

    void refreshLogo();
    void summonBtnTapped() const;
    static void summonInfoBtnTapped();
    /// The items are added at once, so that they are safe whatever becomes of the show that follows.
    static void summonSuccess();

    void build(Node& root) override;
    void onEnable() override { refreshLogo(); }
};

}  // namespace game
