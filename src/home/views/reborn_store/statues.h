#pragma once

#include <string>
#include <vector>

#include "home/views/reborn_store/boost_detail.h"

namespace game {

/// One statue of the dimension altar. The nine small ones amplify every relic; the big one, 0, caps their levels.
class HLSingleStatue : public Component {
public:
    static constexpr int statueCount = 10;
    // What activations and upgrades add to the amplifier, in percent.
    static constexpr int normalPercent = 10;
    static constexpr int specialPercent = 20;
    static constexpr int percentPerUpgrade = 5;

    explicit HLSingleStatue(int index) : index(index) {}

    int index;
    bool unlockState = false;
    bool specialStatue = false;
    /// 0 until it is activated.
    int upLv = 0;
    int maxLv = 0;
    /// Its share of the amplifier: at activation, and now.
    int basicPercent = 0;
    int addPercent = 0;
    Ref<Image> statueImg;
    Ref<Text> nameText;

    void initStatue();
    /// Takes the kind's word for its placeholder.
    std::string nameFormat() const;
    /// Raises the statue by a level and the amplifier by `percent`, and redraws the altar.
    void raise(int percent);

    void statueBtnTapped();
    void bigStatueBtnTapped();
    bool checkSmallStatueMaxLv() const;

    void build(Node& root) override;

private:
    bool isBig() const { return index == 0; }
    void offerUnlock();

    Ref<Image> frameImg;
    Ref<Node> lockImg;
    Ref<Text> levelText;
};

/// Activates a small statue, by chance, as one of two kinds.
class HLStatueSelect : public Panel {
public:
    /// Crystals for a try.
    static constexpr int price = 1;

    Ref<HLSingleStatue> statueItem;
    /// From a success until the next opening: the window still takes taps while it fades.
    bool isProcessing = false;

    void initSelect();
    void activeBtnLeftTapped() { tryToActivate(false); }
    void activeBtnRightTapped() { tryToActivate(true); }
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void buildChoice(ui::Box row, bool special);
    void tryToActivate(bool special);

    std::vector<Ref<Image>> pictures;
};

/// Upgrades an activated statue, by a chance that falls with its level. A miss costs nothing.
class HLStatueDetail : public BoostDetail {
public:
    Ref<HLSingleStatue> statueItem;
    int buyPrice = 0;
    float prob = 0.95F;

    void initStoreItemDetail();
    void buyBtnTapped() override;
};

}  // namespace game
