/*
 * Keeps a button disabled until a set number of seconds has passed since a stored moment.
 * `saveRefreshTime` writes that moment and `initState` turns it into the seconds left, so the two
 * are called in that order; `update` then counts down and enables the button.
 */
#include "frame/views/widgets/count_down.h"

#include "data/rules/player_time.h"
#include "frame/rules/countdown_text.h"
#include "frame/rules/device.h"
#include "frame/rules/numeric.h"
#include "ui/kit.h"

namespace game {
namespace {

constexpr float coolingAlpha = 0.5F;

}  // namespace

void HLCountDown::build(Node& root) {
    cdBtn = root.get<Button>();
    if (!cdBtn) return;
    cg = root;
    // On the button's edge, so that it does not cover the caption.
    cdTimeText = ui::Box(root).text("cdTime", ui::Style::Small).centredOn(Anchor::Bottom, {0, 4});
}

void HLCountDown::initState() {
    if (refreshDuration < 1) return;
    const DateTime now = SDDataManager::getMyCurrTime();
    const std::string stored = device().preferences.getString(TAG + "RefreshTime", DateTime::neverMoment);
    const double elapsed = stored.empty() ? 0 : (now - DateTime::parseMoment(stored)).totalSeconds();
    const bool ready = elapsed >= refreshDuration;
    refreshBtnState(ready);
    // Whole elapsed seconds are taken off: 100.7 of 1200 leaves 1100. The -1 keeps `update` idle.
    remainT = ready ? -1 : static_cast<float>(refreshDuration - std::trunc(elapsed));
}

void HLCountDown::saveRefreshTime() const {
    device().preferences.setString(TAG + "RefreshTime", SDDataManager::getMyCurrTime().momentText());
}

void HLCountDown::refreshBtnState(bool showBtn) {
    // The label exists only if `build` found a button, so this check covers `cdBtn` too.
    if (!cdTimeText) return;
    if (cg) cg->alpha = showBtn ? 1 : coolingAlpha;
    cdBtn->setInteractable(showBtn);
    cdTimeText->setText("");
}

void HLCountDown::update() {
    if (remainT < 0) return;
    remainT -= world().time().delta;
    if (cdTimeText) cdTimeText->setText(countdownText(remainT));
    // Enabling also clears the last countdown text written just above.
    if (remainT <= 0) refreshBtnState(true);
}

}  // namespace game
