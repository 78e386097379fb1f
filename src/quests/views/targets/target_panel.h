#pragma once

#include "frame/views/panel.h"

namespace game {

/// The accepted quests. Its rows are named "target0" onwards, each with a "stateBtn".
class HLTargetPanel : public Panel {
public:
    Ref<Text> targetNumText;
    Ref<Node> targetParent;
    Ref<ScrollView> scrollRect;
    Ref<Node> emptyHintText;

    void initTargetPanel();
    void refreshTargetNum();
    void resetScollViewPosition();
    void closeBtnTapped();

    void build(Node& root) override;
};

}  // namespace game
