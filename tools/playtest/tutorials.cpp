/*
 * Plays through the game's guidance the way a player would. readDialog() and followSpotlight()
 * both wait in awaitGuidance() until something accepts a tap, and throw if the wrong kind of
 * guidance, or none, turns up in time. Only then do they tap, so no tap is spent on a panel that
 * is not ready.
 */
#include "playtest/tutorials.h"

#include "frame/views/panel.h"
#include "frame/views/spotlight/popout_intro.h"
#include "quests/views/story/dialog_manager.h"

namespace playtest {
namespace {

using namespace game;

constexpr double longestPause = 5;

void expectGuidance(Driver& driver, Guidance expected, const char* complaint) {
    if (awaitGuidance(driver, longestPause) != expected) throw std::runtime_error(complaint);
}

// The overlay stops taking input while the screen is examined, so that aiming judges the control
// beneath it. Input is turned back on before the failure is thrown. Among several matches, one
// that contains the light and has no obstacle is enough.
void checkLight(Driver& driver, const SLPopoutIntro& overlay, const Target& lit) {
    const Vec2 light = overlay.maskObject->worldPosition();
    const bool mustBeTapped = overlay.maskObjectButton->activeSelf();
    overlay.node().takesInput = false;
    const Screen screen = driver.screen();
    std::string obstacle = "is not lit";
    for (const Node* node : screen.find(lit)) {
        if (!node->worldRect().contains(light)) continue;
        obstacle = (mustBeTapped ? screen.aimTapAt(*node) : screen.aimAt(*node)).obstacle;
        if (obstacle.empty()) break;
    }
    overlay.node().takesInput = true;
    if (!obstacle.empty()) throw std::runtime_error(cat(lit.description(), ' ', obstacle));
}

}  // namespace

void skipTutorials(Driver& driver) {
    driver.play("include steps/settled-home.play");
}

Guidance awaitGuidance(Driver& driver, double seconds) {
    Guidance found = Guidance::None;
    driver.waitUntil(
        [&] {
            const auto* overlay = shownPanel<SLPopoutIntro>();
            const auto* box = shownPanel<SLDialogManager>();
            if (overlay && overlay->canInteracte) found = Guidance::Spotlight;
            // A shown overlay hides the dialog from this check even while it is not ready itself,
            // so the wait goes on until the overlay can be used.
            if (!overlay && box && box->canJumpToNextDialog) found = Guidance::Dialog;
            return found != Guidance::None;
        },
        seconds);
    return found;
}

void readDialog(Driver& driver) {
    Ref<SLDialogManager> box;
    do {
        expectGuidance(driver, Guidance::Dialog, "no dialog is playing");
        box = findPanel<SLDialogManager>();
        // The tap may end the dialog, so the box is looked up before it and tested again after it.
        driver.tap({"dialogButton"});
    } while (box && box->isPlaying());
}

void followSpotlight(Driver& driver, const std::optional<Target>& lit) {
    expectGuidance(driver, Guidance::Spotlight, "no spotlight is waiting");
    const SLPopoutIntro& overlay = panel<SLPopoutIntro>();
    // Checked before the tap, which may move the tutorial on.
    if (lit) checkLight(driver, overlay, *lit);
    driver.tap({overlay.maskObjectButton->activeSelf() ? "maskObjectButton" : "SLPopoutIntro/continueButton"});
}

}  // namespace playtest
