/*
 * Plays a narration: each line fades in, stands and fades out before a picture that may drift,
 * then a closing action runs and the scene fades away. ShowSpeechScene puts the lines and the
 * action into a state kept by the world and restarts the routine, which reads them from there as
 * it goes.
 */
#include "quests/views/story/speech_scene.h"

namespace game {
namespace {

constexpr float pauseBeforeScroll = 1.5F;
constexpr float scrollTime = 5;
constexpr float lineFadeIn = 2;
// Counts from the start of the fade-in, so a line stands in full for 2.5 - 2 = 0.5 seconds. With
// its fade-out it takes 3.
constexpr float lineTime = 2.5F;
constexpr float lineFadeOut = 0.5F;
constexpr float closingPause = 2;
constexpr float closingFade = 2;

/// What all narration scenes share.
struct Narration {
    std::vector<std::string> speeches;
    Action eve;
};

}  // namespace

void SLSpeechScene::build(Node& root) {
    const ui::Box screen = ui::Box(root).order(ui::orders::storyDialog + 1).solid();
    // It overhangs the screen, so that scrolling bares no edge.
    bgImage = screen.image("bgImage", "Story/Sword/closing2").fill(-2 * scrollDistance).cover();
    const ui::Box band = screen.group().height(220).across(Anchor::Bottom, 0, 110);
    band.wash("band", ui::colors::backdrop);
    speechText = band.text("speechText", Style::Light).fontSize(36).fill({50, 10});
}

void SLSpeechScene::ShowSpeechScene(std::vector<std::string> sps, Action e) {
    world().state<Narration>() = {std::move(sps), std::move(e)};
    // The closing fade of an earlier narration may still be running and would hide the new one.
    killTweens(node());
    node().alpha = 1;
    setActive(true);
    stopAllRoutines();
    startRoutine(IENarrate());
}

Routine SLSpeechScene::IENarrate() {
    const Narration& narration = world().state<Narration>();
    speechText->color.a = 0;
    if (isScroll) {
        co_await seconds(pauseBeforeScroll);
        // Not awaited: the picture moves for 5 seconds while the lines already play.
        moveTo(*bgImage, bgImage->position + Vec2{0, scrollDirIsUp ? scrollDistance : -scrollDistance}, scrollTime);
    }
    // By index: another narration may replace the lines meanwhile.
    for (std::size_t line = 0; line < narration.speeches.size(); ++line) {
        speechText->setText(narration.speeches[line]);
        fadeTo(*speechText, 1, lineFadeIn);
        co_await seconds(lineTime);
        fadeTo(*speechText, 0, lineFadeOut);
        co_await seconds(lineFadeOut);
    }
    co_await seconds(closingPause);
    if (isFade) fadeTo(node(), 0, closingFade);
    // Runs as the fade begins, not after it. It is a copy, since the action may start another
    // narration and so replace the stored one while it runs.
    if (const Action ended = narration.eve) ended();
    co_await seconds(closingFade);
    if (isFade) setActive(false);
}

}  // namespace game
