/*
 * Draws a fighter's bar as two fills over a track and animates the numbers that jump over it. The
 * front fill takes a new value at once, and the one behind follows a loss late, so that the lost
 * part can be seen.
 */
#include "battle/views/unit/gauge.h"

#include "battle/views/battle_orders.h"
#include "frame/rules/game_namespace.h"

namespace game {

namespace {

constexpr float TEXT_FADE_TIME = 0.15F;
constexpr float TEXT_MOVE_TIME = 0.2F;
constexpr float TEXT_MOVE_HEIGHT = 60;
constexpr float drainDelay = 0.25F;
constexpr float drainTime = 0.35F;
/// The height at which the bar sprites have their drawn proportions.
constexpr float drawnBarHeight = 32;

}  // namespace

void Gauge::show(float fraction) {
    fill->fillAmount = clamp01(fraction);
    killTweens(*loss);
    // From 0.8 to 0.5 the pale part waits 0.25 s and then drains for 0.35 s. After a gain it
    // follows at once.
    if (loss->fillAmount > fill->fillAmount) {
        fillTo(*loss, fill->fillAmount, drainTime).delay(drainDelay);
    } else {
        loss->fillAmount = fill->fillAmount;
    }
}

void Gauge::build(Node& root) {
    const ui::Box box(root);
    loss = box.image("loss", ui::barSprite(ui::Tone::Gold)).fill();
    fill = box.image("fill", ui::barSprite(tone)).fill();
    loss->fillAmount = fill->fillAmount = 0;
    loss->borderScale = fill->borderScale = 0.5F;
}

ui::Widget<Gauge> addGauge(ui::Box parent, std::string name, ui::Tone tone, float height) {
    const ui::Box bar = parent.group(std::move(name)).height(height);
    // Keeps the border in proportion: a bar 16 high gets half the drawn border.
    bar.background("Kit/bar/track")->borderScale = height / drawnBarHeight;
    return bar.add<Gauge>("gauge", tone).fill(2);
}

Text& addFloatingText(ui::Box parent, std::string name, Vec2 offset, float fontSize) {
    const ui::Box anchor = parent.group().offset(offset).order(battle::orders::numbers);
    return *anchor.text(std::move(name), ui::Style::Title).fontSize(fontSize).hidden();
}

Routine floatText(Ref<Text> text) {
    Node& node = text->node();
    // A run may begin on a text left in mid-air, so place and alpha are reset. The whole bounce
    // takes 0.7 s.
    node.position = {};
    node.alpha = 0;
    node.setActive(true);
    fadeTo(node, 1, TEXT_FADE_TIME);
    co_await seconds(TEXT_FADE_TIME);
    moveTo(node, {0, TEXT_MOVE_HEIGHT}, TEXT_MOVE_TIME);
    co_await seconds(TEXT_MOVE_TIME);
    moveTo(node, {}, TEXT_MOVE_TIME).ease(Ease::InQuad);
    co_await seconds(TEXT_MOVE_TIME);
    fadeTo(node, 0, TEXT_FADE_TIME);
    co_await seconds(TEXT_FADE_TIME);
    node.setActive(false);
}

}  // namespace game
