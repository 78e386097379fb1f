#pragma once

#include <string>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// Dims and disables a button for a while after its action, across restarts. When the action has succeeded call
/// `saveRefreshTime` and `initState`; when the panel opens, `initState`.
///
/// Added to a node that has a button, it guards that button and lays its own label over it.
class HLCountDown : public Component {
public:
    explicit HLCountDown(std::string tag = "upoadData", int seconds = 1200)
        : refreshDuration(seconds), TAG(std::move(tag)) {}

    int refreshDuration;
    /// Every button needs its own: the time of its last use is stored under it.
    std::string TAG;
    /// Seconds left; negative when the button is ready.
    float remainT = -1;
    Ref<Button> cdBtn;
    /// What is dimmed.
    Ref<Node> cg;
    Ref<Text> cdTimeText;

    void initState();
    void saveRefreshTime() const;
    void refreshBtnState(bool showBtn);

    void build(Node& root) override;
    void update() override;
};

}  // namespace game
