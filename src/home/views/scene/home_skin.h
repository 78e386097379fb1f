#pragma once

#include <array>
#include <vector>

#include "frame/views/panel.h"

namespace game {

/// The grounds' festive look, which grows with the number of lives, and their chickens. Its node covers the panorama.
/// In play it keeps the first life's look: only the developers' hook changes it.
class HLHomeSkin : public Component {
public:
    static constexpr int flockCount = 5;

    int testIndex = 1;
    /// The sky's, then the buildings'.
    std::vector<Ref<Image>> overlays;
    std::array<Ref<Node>, flockCount> chickenGroups;

    /// Gives a building its overlay.
    void dress(ui::Box building, Sprite overlay);

    void changeSkinByDimension(int d);
    void showChikenGroup(int index);
    void TestHomeSkin() { changeSkinByDimension(testIndex++); }

    void build(Node& root) override;
};

}  // namespace game
