/*
 * Builds a cover with a spinner and a text, then counts its time-out down in `update` until it
 * hides itself.
 */
#include "online/views/loading_cover.h"

#include "frame/views/popouts/popout_controller.h"

namespace game {

void LoadingCover::build(Node& root) {
    root.sortingOrder = popoutOrder - 1;
    ui::backdrop(root);
    const auto plate = ui::Box(root).column(18).on(Surface::Wood).padding({48, 32}).at(Anchor::Centre).minWidth(320);
    spinner_ = plate.icon("Icons/spinner", 96);
    text_ = plate.text("text", Style::Caption);
}

void LoadingCover::show(std::string_view textKey, float timeout, CoverClock clock) {
    text_->setText(T(textKey));
    // Calling `show` on a visible cover replaces its text, time-out and clock, so the countdown
    // starts afresh and one `hide` ends it for every caller.
    remaining_ = timeout;
    clock_ = clock;
    setActive(true);
}

void LoadingCover::update() {
    constexpr float degreesPerSecond = 300;
    spinner_->rotation -= degreesPerSecond * world().time().realDelta;
    remaining_ -= clock_ == CoverClock::Real ? world().time().realDelta : world().time().delta;
    if (remaining_ <= 0) hide();
}

}  // namespace game
