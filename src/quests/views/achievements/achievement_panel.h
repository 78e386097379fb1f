#pragma once

#include "frame/views/panel.h"

namespace game {

/// Every achievement, those that can be claimed first. Its rows are named "achieve" and the id.
class HLAchievementPanel : public Panel {
public:
    static constexpr float singlePrefHeight = 150;

    Ref<Node> achieveParent;
    Ref<ScrollView> scrollRect;

    void initAchievePanel();
    void sortAchievements();
    void resetScollViewPosition();
    void closeBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
