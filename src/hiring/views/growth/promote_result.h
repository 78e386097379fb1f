#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class GrowthPage;
class HLPromote;
class HLStarUpPanel;
class HLWakePanel;
class KnightCard;
class Radiance;

/// The card that celebrates a star-up, a waking or a promotion, and tells each value before and after.
class HLPromoteResult : public Panel {
public:
    /// Its rows come one by one, and its button after this many seconds.
    static constexpr float revealTime = 3.5F;

    Ref<HLStarUpPanel> currStarUpItem;
    Ref<HLWakePanel> currWakeItem;
    Ref<HLPromote> currPromoteItem;

    Ref<Image> successImg;
    Ref<KnightCard> card;
    Ref<Text> heroName;
    Ref<Text> heroCareerText;
    Ref<Text> heroLevel;
    // Before, then after
    Ref<Text> heroStarNum, heroStarNum2;
    Ref<Text> heroMaxLv, heroMaxLv2;
    Ref<Text> heroWakeNum, heroWakeNum2;
    Ref<Text> heroHp, heroHp2;
    Ref<Text> heroAtk, heroAtk2;
    Ref<Text> heroMgDamage, heroMgDamage2;
    Ref<Text> heroMp, heroMp2;
    Ref<Text> heroPower, heroPower2;

    // Each fills the card from its page, whose knight has grown already.
    void initStarUpPanel();
    void initWakePanel();
    void initPromotePanel();
    // Each takes the knight's stars and wakings before the growth.
    void setupStarUpPropChange(int starNum, int wakeNum) const;
    void setupWakePropChange(int starNum, int wakeNum) const;
    void setupPromotePropChange(int starNum, int wakeNum) const;
    void refeshLogo() const;
    void closeBtnTapped() { setActive(false); }
    void closeStarUpBtnTapped() { closeBtnTapped(); }

    void build(Node& root) override;

private:
    struct Rank {
        int stars = 0;
        int wakeNum = 0;
    };

    void buildRows(ui::Box page);
    void present(const GrowthPage& page);
    void setupPropChange(const GrowthPage& page, Rank before, Rank after) const;
    Routine IEReveal();

    Ref<Radiance> radiance_;
    std::vector<Ref<Node>> rows_;
    Ref<Node> closeBtn_;
};

}  // namespace game
