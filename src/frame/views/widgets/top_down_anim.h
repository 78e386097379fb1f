#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Image;
}

namespace game {

/// Folds an area up and down. It always starts folded. Whoever adds it wires the three fields and binds a button to
/// `TopDownBtnTapped`.
class HLShowTopDownAnim : public Component {
public:
    /// A node that clips its children; its height is what changes.
    Ref<Node> viewport;
    Ref<Image> topDownImg;
    /// Shown while the area is folded.
    Ref<Node> reddot;
    /// True while unfolded.
    bool showState = true;
    float foldedHeight = 0;
    float unfoldedHeight = 662;

    void TopDownBtnTapped();
    void hideAnim();
    void showAnim();

    void start() override;

private:
    Routine IEShowSigns(float delay);
};

}  // namespace game
