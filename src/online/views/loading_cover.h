#pragma once

#include <string_view>

#include "frame/views/panel.h"

namespace game {

/// Dims the whole screen and swallows taps while a server is asked. Reach it through `panel<LoadingCover>()`.
class LoadingCover : public Component {
public:
    static constexpr float backendTimeout = 30;

    /// The cover hides itself after `timeout` seconds of game time, whatever has happened by then.
    void show(std::string_view textKey, float timeout = backendTimeout);
    void hide() const { setActive(false); }
    bool shown() const { return activeSelf(); }

    void build(Node& root) override;
    void update() override;

private:
    Ref<Text> text_;
    Ref<Node> spinner_;
    float remaining_ = 0;
};

}  // namespace game
