#pragma once

#include "frame/rules/game_namespace.h"
#include "ui/box.h"

namespace game {

/// The badge with an item's refine count. It hides itself at 0.
class HLEquipUpTimes : public Component {
public:
    /// Pins a badge to the top right corner of an item's frame.
    static HLEquipUpTimes& addTo(ui::Box frame);

    int equipUpNum = 0;

    void initequipUpNum(int num);

    void build(Node& root) override;

private:
    Ref<Image> equipUpImg;
    Ref<Text> equipUpNumText;
};

}  // namespace game
