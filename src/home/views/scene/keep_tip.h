#pragma once

#include "frame/views/panel.h"

namespace game {

/// The line that says whether a panel's progress will survive a reincarnation. It shows from the second life on.
class KeepTip : public Component {
public:
    Ref<Text> CrossInfo;
    Ref<Button> CrossInfoButton;

    void show(bool kept) const;

    void build(Node& root) override;
};

}  // namespace game
