#pragma once

#include <memory>
#include <string>

#include "engine/animation/tween.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "frame/rules/game_namespace.h"

// Pages that an edition may show before the logo; it then sets `nextSceneName` to "Logo". They bypass the loading
// scene, and any press cuts one short.
namespace game {

/// What the two kinds of page share. A page is its whole node.
class SplashPage : public Component {
public:
    static constexpr float FADE_DURATION = 0.5F;

    std::string nextSceneName = "HomeScene";

    void awake() override { node().alpha = 0; }
    void update() override;

protected:
    /// Replaces the fade that is running.
    Tween fade(float alpha);
    void fadeOut(float delay = 0);
    void preloadNextScene();
    void activateNextScene() const { nextScene_->allowActivation = true; }

private:
    virtual void fadedOut() = 0;

    std::shared_ptr<SceneLoad> nextScene_;
    Tween fade_;
};

/// Fades in, holds, fades out, and hands over to another page or to the next scene.
class SplashStartAnimation : public SplashPage {
public:
    float duration = 3;
    /// Leads to the scene, and not to `nextSplash`.
    bool isTamberluxVersion = false;
    Ref<Node> nextSplash;

    void start() override;

private:
    void fadedOut() override;
};

/// The last page: it waits for a press, unless it completes by itself.
class SplashEndAnimation : public SplashPage {
public:
    bool autoComplete = false;
    float autoCompleteDelay = 3;

    void onEnable() override;
    void start() override { preloadNextScene(); }

private:
    void fadedOut() override { activateNextScene(); }
};

/// A page with no look of its own.
class SplashScene : public Component {
public:
    static void LoadFirstScreen() { world().scenes().load("SLHome"); }

    void start() override { startRoutine(IEWait()); }

private:
    static Routine IEWait();
};

}  // namespace game
