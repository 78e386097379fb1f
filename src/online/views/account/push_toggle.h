#pragma once

#include "frame/views/panel.h"

namespace game {

/// The row of the settings that switches reminders on and off: `column.add<HLAndroidPush>("push")`.
class HLAndroidPush : public Component {
public:
    Ref<ui::PushButton> pushBtn;

    void UpdatePushState();
    void pushBtnTapped();

    void build(Node& root) override;
    void onEnable() override { UpdatePushState(); }
};

}  // namespace game
