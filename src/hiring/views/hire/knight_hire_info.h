#pragma once

#include "frame/views/panel.h"

namespace game {

/// Tells which careers can be hired, and which buildings would bring more of them or better ones.
class HLKnightHireInfo : public Panel {
public:
    Ref<Text> guildLevelText;
    Ref<Text> unlockedKnightText;

    void InitKnightHireInfoPanel();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    /// By career.
    std::vector<Ref<Node>> banners_;
};

}  // namespace game
