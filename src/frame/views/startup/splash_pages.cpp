/*
 * Runs the splash pages as a chain of fades, where the end of a fade-out calls the page's own
 * fadedOut(), and that shows the next page or lets the preloaded scene take over.
 */
#include "frame/views/startup/splash_pages.h"

#include "engine/scene/input.h"

namespace game {

void SplashPage::update() {
    if (world().input().pointerPressed() || world().input().anyKeyPressed()) fadeOut();
}

Tween SplashPage::fade(float alpha) {
    fade_.kill();
    return fade_ = fadeTo(node(), alpha, FADE_DURATION);
}

void SplashPage::fadeOut(float delay) {
    fade(0).delay(delay).onComplete([this] { fadedOut(); });
}

void SplashPage::preloadNextScene() {
    nextScene_ = world().scenes().load(nextSceneName);
    // The scene loads behind the page but waits for activateNextScene(), so this must have run
    // before a page hands over to it.
    nextScene_->allowActivation = false;
}

void SplashStartAnimation::start() {
    if (isTamberluxVersion) {
        preloadNextScene();
    } else {
        nextSplash->setActive(false);
    }
    fade(1).onComplete([this] { fadeOut(duration); });
}

void SplashStartAnimation::fadedOut() {
    if (isTamberluxVersion) {
        activateNextScene();
    } else {
        nextSplash->setActive(true);
    }
    setActive(false);
}

void SplashEndAnimation::onEnable() {
    fade(1);
    if (autoComplete) callAfter(autoCompleteDelay, [this] { fadeOut(); });
}

Routine SplashScene::IEWait() {
    co_await nextFrame();
    co_await seconds(0.4F);
}

}  // namespace game
