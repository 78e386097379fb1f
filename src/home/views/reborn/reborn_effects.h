#pragma once

#include <vector>

#include "frame/views/panel.h"

// Both cover the screen, and play from the beginning whenever their node is switched on.
namespace game {

/// The door between lives draws near until its light whites everything out, and then the light clears.
class RebornAnimation : public Component {
public:
    /// Seconds until the screen is white.
    static constexpr float climax = 3;

    void build(Node& root) override;
    void onEnable() override { startRoutine(IEPlay()); }

private:
    Routine IEPlay();

    Ref<Node> stage_;
    Ref<Node> door_;
    Ref<Node> flash_;
};

/// The picture tears into flickering bands of colour.
class Glitch : public Component {
public:
    void build(Node& root) override;
    void onEnable() override { startRoutine(IEFlicker()); }

private:
    Routine IEFlicker();

    std::vector<Ref<Image>> bands_;
};

}  // namespace game
