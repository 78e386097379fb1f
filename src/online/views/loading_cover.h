#pragma once

#include <string_view>

#include "frame/views/panel.h"

namespace game {

/// What the time-out of a cover counts.
enum class CoverClock { Game, Real };

/// Dims the whole screen and swallows taps while a server is asked. Reach it through `panel<LoadingCover>()`.
class LoadingCover : public Component {
public:
    static constexpr float backendTimeout = 30;

    /// The cover hides itself after `timeout` seconds, whatever has happened by then. A cover that waits for the
    /// end of requests whose own patience is real time counts real time too, so that it lasts as long at every speed.
    void show(std::string_view textKey, float timeout = backendTimeout, CoverClock clock = CoverClock::Game);
    void hide() const { setActive(false); }
    bool shown() const { return activeSelf(); }

    void build(Node& root) override;
    void update() override;

private:
    Ref<Text> text_;
    Ref<Node> spinner_;
    float remaining_ = 0;
    CoverClock clock_ = CoverClock::Game;
};

}  // namespace game
