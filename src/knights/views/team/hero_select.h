#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLBasicRedDotController;
class HLSingleHeroTeamItem;
class SDHeroesSelect;

/// The battle-team editor, for a column of a parchment window: a line with the team's fight force, the x4 speed and
/// "autoChooseBtn", over two rows of three seats ("seat0" to "seat5"). It is about 460 tall.
class SDHeroSelect : public Component {
public:
    std::vector<Ref<HLSingleHeroTeamItem>> heroTeamItems;
    /// The hash code in each seat.
    std::vector<int> heroesId;
    Link<SDHeroesSelect> heroesSelectPanel;
    Ref<Image> adsImg;
    Ref<Button> adsBtn;
    Ref<Text> adsStatusText;
    /// The free-seat badge on the auto-fill button.
    Ref<HLBasicRedDotController> reddotController;

    void HeroPanelInit();
    void initAds();
    void heroBtnTapped(int index);
    void showHeroesSelectPanel(int index);
    void autoChooseKnightToBattle();

    void build(Node& root) override;

private:
    Ref<Text> teamForce_;
};

}  // namespace game
