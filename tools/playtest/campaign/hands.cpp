/*
 * Turns a wish to tap something into taps on the driver, retrying while animations, tutorials or
 * alerts are in the way. A waiting loop counts idle looks apart from all looks, so progress
 * through a long tutorial does not use up the patience for a control that never shows.
 */
#include "playtest/campaign/hands.h"

#include "engine/scene/scenes.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/panel.h"
#include "frame/views/spotlight/popout_intro.h"
#include "playtest/scrolling.h"
#include "playtest/tutorials.h"
#include "quests/views/story/dialog_manager.h"
#include "quests/views/story/speech_scene.h"

namespace playtest::campaign {
namespace {

using namespace game;

/// Seconds from one tap to the next.
constexpr double tapInterval = 0.6;
/// Looks at the screen that find nothing to do; the longest ceremony takes about six seconds.
constexpr int mostIdleLooks = 16;
/// Bounds a window that comes back however often it is closed.
constexpr int mostLooks = 200;
constexpr double longestLoad = 30;

bool isGuiding() {
    // A dialog box that is shown but no longer playing does not count as guidance.
    const auto* box = shownPanel<SLDialogManager>();
    return shownPanel<SLPopoutIntro>() || (box && box->isPlaying());
}

}  // namespace

void Hands::tap(const std::string& path) {
    std::string obstacle;
    // Sixteen idle looks at 0.6 seconds give a target about ten seconds to appear. Guidance is
    // followed before aiming, so that a tutorial's own step goes first.
    for (int idle = 0, looks = 0; idle < mostIdleLooks && looks < mostLooks; ++looks) {
        if (followGuidance()) continue;
        const Aim aim = aimScrolling(world(), {path}, &Screen::aimTapAt);
        if (aim.point) {
            driver_.tapAt(*aim.point);
            return wait(tapInterval);
        }
        obstacle = aim.obstacle;
        if (answerInterruption()) continue;
        wait(tapInterval);
        ++idle;
    }
    // The last obstacle found goes into the message, to show what stood in the way.
    throw Blocked(cat(path, ' ', obstacle));
}

bool Hands::tapAny(std::initializer_list<std::string_view> paths) {
    const Screen screen = driver_.screen();
    for (const std::string_view path : paths) {
        // The paths are tried in the order given, but among several nodes of one path the last
        // found goes first.
        for (const Node* node : screen.find({std::string(path)}) | std::views::reverse) {
            const Aim aim = screen.aimTapAt(*node);
            if (!aim.point) continue;
            driver_.tapAt(*aim.point);
            wait(tapInterval);
            return true;
        }
    }
    return false;
}

bool Hands::followGuidance() {
    // A narration, such as the ending's epilogue, goes on by itself and takes no taps.
    if (shownPanel<SLSpeechScene>()) {
        wait(tapInterval);
        return true;
    }
    if (!isGuiding()) return false;
    const Guidance guidance = awaitGuidance(driver_, Driver::patience);
    if (guidance == Guidance::Spotlight) followSpotlight(driver_);
    if (guidance == Guidance::Dialog) driver_.tap({"dialogButton"});
    wait(tapInterval);
    // Guidance that does not come within the driver's patience gives false, so callers count the
    // look as idle.
    return guidance != Guidance::None;
}

bool Hands::answerInterruption() {
    return followGuidance() || tapAny({"TestVideo/skipBtn", "okayButton", "cancelButton", "okBtn"});
}

bool Hands::canReach(const std::string& path) {
    return !isGuiding() && aimScrolling(world(), {path}, &Screen::aimTapAt).point;
}

void Hands::backTo(const std::string& path) {
    for (int idle = 0, looks = 0; !canReach(path); ++looks) {
        // Not a Blocked, so a handler for Blocked alone lets this one through.
        if (idle == mostIdleLooks || looks == mostLooks) throw std::runtime_error("there is no way back to " + path);
        // homeBtn comes last, so open windows are closed before the battle is left.
        if (answerInterruption() || tapAny({"closeBtn", "cancelBtn", "homeBtn"})) continue;
        wait(tapInterval);
        ++idle;
    }
}

void Hands::awaitScene(std::string_view name) {
    const auto loaded = [name] {
        // The name alone is not enough, as the loading screen can still cover a scene that is
        // already active.
        return world().scenes().activeName() == name && !SLLoadingSceneController::isTransitingScene();
    };
    if (!driver_.waitUntil(loaded, longestLoad)) throw Blocked(cat("the scene ", name, " did not open"));
    wait(tapInterval);
}

}  // namespace playtest::campaign
