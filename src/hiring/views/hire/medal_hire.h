#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLHeroInfo;
class HLHireTenPanel;
class SummonEffect;

/// The medal hire: promoted knights for medals, and a free one for seven days in a row.
/// `DiaHireBtnTapped` checks the gates and shows the panel.
class HLHireTenDiaKnights : public Panel {
public:
    Ref<SummonEffect> getKnightAnim;
    std::vector<int> hireTenIds;
    Link<HLHireTenPanel> hireTenPanel;
    Ref<HLHeroInfo> rareHeroInfoPanel;
    Ref<Text> progressText;
    Ref<ui::Bar> progressImage;
    Ref<Text> hire1Text;
    Ref<Text> hire10Text;
    Ref<Text> medalNumText;
    Ref<Node> getRewardBtn;
    Ref<Button> inputEnergyBtn1;
    /// Plays a video first.
    Ref<Button> inputEnergyBtn2;

    void DiaHireBtnTapped();
    void refreshMedalNum();
    void refeshProgress();
    void inputBtnTapped();
    /// Counts today for the streak, unless it is counted already or the streak is full.
    void inputEnergy();

    void getRareKnightBtnTapped();
    void getTenKnightBtnTapped();
    void getFreeKnightBtnTapped();
    /// With `sameStarNum` the knight has as many stars as the player's best.
    void getRandomRareKnight(bool sameStarNum);
    void getTenAllDiaKnight();

    void closeBtnTapped();
    void infoBtnTapped();
    /// The panel keeps nothing that the elf store could leave stale.
    void initState() {}

    void build(Node& root) override;

private:
    void buildStreak(ui::Box page);
    bool mayHire(int medals, bool forTen) const;
    Routine IEGetDiaKnight(bool sameStarNum);
    Routine IEGetTenKnight();
};

}  // namespace game
