#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class SDSingleItem;

/// The ten knights of a ten-pull, dealt like cards. A tap on one opens its details.
class HLHireTenPanel : public Panel {
public:
    /// In the order of the draw.
    std::vector<Ref<SDSingleItem>> items;
    std::vector<Ref<Node>> lightsAnim;

    /// Takes hash codes. Call it after `show()`.
    void initTenKnights(const std::vector<int>& knights);
    /// Shows the same knights as they are now. One that was dismissed leaves a gap.
    void initKnights();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void addCell(ui::Box row);
    void turnOver(int index);
    Routine IEShowAnim(int index);

    std::vector<Ref<Node>> backs_;
};

}  // namespace game
