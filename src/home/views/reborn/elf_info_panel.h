#pragma once

#include <string>
#include <string_view>

#include "frame/views/panel.h"

namespace game {

/// The next reincarnation's reward, term by term. `gap` stands between the terms and their total.
std::string rebornRewardText(std::string_view gap);

/// Explains what the next reincarnation would give.
class HLElfInfoPanel : public Panel {
public:
    /// 1 when the player asked about crystals; only the heading differs.
    void initElfInfoPanel(int isCrstal);
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    Ref<Text> titleText;
    Ref<Image> picture;
    Ref<Text> elfStoneCalcuText;
};

}  // namespace game
