#pragma once

#include <vector>

#include "quests/views/rewards/prizes.h"

namespace game {

/// A floor whose first clear pays a prize. A tap claims it.
class HLPassLvItem : public PrizeTile {
public:
    explicit HLPassLvItem(int index) : lvIndex(index), reqLv(firstClears.at(index).need) {}

    int lvIndex;
    int reqLv;
    /// The floor is reached.
    bool isCurrGetReward = false;

    void initPassLvRewardItem();
    void getReawrd();
    /// Reveals the floor's knight, and shows the cell as claimed.
    void getKnight();
};

/// The eight first-clear rewards, "passLv0" to "passLv7", each over its piece of the way there.
class FirstClearPanel : public Panel {
public:
    std::vector<Ref<HLPassLvItem>> passLvItems;
    std::vector<Ref<ui::Bar>> progressItems;

    void initPassLvReward();
    void refreshProgressBar();

    void build(Node& root) override;

private:
    Ref<Text> bestFloor_;
};

}  // namespace game
