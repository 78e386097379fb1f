/*
 * Writes the time left into a label once a second and runs the given action at zero.
 */
#include "battle/views/results/countdown.h"

#include "frame/rules/helper.h"
#include "frame/rules/localization.h"
#include "ui/kit.h"

namespace game {

namespace {
constexpr int countdownSeconds = 10;
}

void Countdown::begin(Action whenDone) {
    cancel();
    setActive(true);
    startRoutine(IECount(std::move(whenDone)));
}

Routine Countdown::IECount(Action whenDone) {
    for (int CDTime = countdownSeconds; CDTime >= 0; --CDTime) {
        label->setText(cat(T(key), " 00:", ROHelper::twoDigits(CDTime)));
        // Waits after 10 down to 1 but not after 0, so `whenDone` follows 00:00 at once, about ten
        // real seconds after the start.
        if (CDTime > 0) co_await realSeconds(1);
    }
    whenDone();
}

void Countdown::build(Node& root) {
    const ui::Box row = ui::Box(root).asRow().centred().hidden();
    label = row.text("autoCloseText", ui::Style::Value);
    row.button("stopBtn", "CountdownStop", ui::Tone::Plain, onStop).small();
}

}  // namespace game
