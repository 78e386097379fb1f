#pragma once

#include "ui/kit.h"

namespace game {

/// The fill of a fighter's bar. What it loses stays pale for a moment, and then drains.
class Gauge : public engine::Component {
public:
    explicit Gauge(ui::Tone tone) : tone(tone) {}

    void show(float fraction);

    void build(engine::Node& root) override;

private:
    ui::Tone tone;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> loss;
};

/// Adds an empty bar with a gauge in it.
ui::Widget<Gauge> addGauge(ui::Box parent, std::string name, ui::Tone tone, float height);

/// Adds a hidden text over a fighter, `offset` from the parent's middle.
engine::Text& addFloatingText(ui::Box parent, std::string name, engine::Vec2 offset, float fontSize);
/// Fades the text in, bounces it once and hides it again.
engine::Routine floatText(engine::Ref<engine::Text> text);

}  // namespace game
