#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class SDHeroDetail;
class SDPageController;

/// The pop-up list from which the player picks one knight. The selection mode says who is listed, and which panel
/// the tapped cell hands its knight to.
class SDHeroesSelect : public Panel {
public:
    /// The seat or slot that it was opened for.
    int index = 0;
    Ref<SDPageController> pageController;
    Ref<Node> emptyKnightPanel;
    Link<SDHeroDetail> heroDetail;

    /// Starts a selection: sets the mode, shows the panel, fills it and scrolls to the top. For the two consuming
    /// modes, follow it with `trainKnightsInit` or `promoteKnightsInit`.
    void open(SDConstants::KnightSelectType mode);

    void heroesInit();
    void trainKnightsInit(const std::vector<int>& chosen, int targetHashcode);
    void promoteKnightsInit(const std::vector<int>& chosen, int targetHashcode, int starNum);
    void resetScollViewPosition();
    void showEmptyHeroDetail();

    void closeBtnTapped();
    void gotoHireBtnTapped();
    static void hireBtnTapped();

    void build(Node& root) override;

private:
    void finishFill();
};

}  // namespace game
