#include "frame/views/loading/loading_scene.h"

#include "engine/output/painter.h"
#include "frame/rules/localization.h"
#include "frame/rules/numeric.h"
#include "frame/views/widgets/ornaments.h"
#include "ui/kit.h"

namespace game {
namespace {

constexpr int hintCount = 30;
constexpr int monsterCount = 8;
constexpr float fadeTime = 0.3F;
constexpr float barWidth = 550.5F;
/// Bars a second.
constexpr float fillSpeed = 5;
/// A picture that takes longer than this to read shows late rather than keep the cover up.
constexpr int mostFramesPreparing = 180;
/// What a load reports when it is ready and held back.
constexpr float readyProgress = 0.9F;

struct Switch {
    std::string sceneToLoad;
    std::string loadingScenePreAnimationName;
    /// The switch is under way while the loading scene is on its way, and then while its controller works.
    std::shared_ptr<SceneLoad> loadingScene;
    Ref<SLLoadingSceneController> controller;
};

Switch& currentSwitch() {
    return world().state<Switch>();
}

void buildLoadingScene(Node& scene) {
    currentSwitch().controller =
        ui::Box(scene).add<SLLoadingSceneController>("SLLoadingSceneController").fill().order(ui::orders::loading);
}

const SceneRegistration registration(std::string(SLLoadingSceneController::loadingSceneName), &buildLoadingScene);

Node& addHoppingMonster(ui::Box screen) {
    const int which = world().cosmeticRandom().range(1, monsterCount + 1);
    const ui::Box monster = screen.group("monster").offset({0, -280});
    monster.image("shadow", "Home/shadow").scaled(1.8F);
    Node& body = monster.image("body", cat("Sprites/EnemyAnimImage/Portrait/boss", which))
                     .size(240)
                     .pivot(Anchor::Bottom)
                     .node();
    auto& animator = body.add<Animator>();
    animator.define("hop", 0.6F)
        .track(body, Property::Y, {{0, -10}, {0.3F, 26}, {0.6F, -10}})
        .track(body, Property::ScaleY, {{0, 0.92F}, {0.2F, 1.04F}, {0.45F, 1}, {0.6F, 0.92F}})
        .loop();
    animator.defaultState = "hop";
    return monster.node();
}

}  // namespace

void SLLoadingSceneController::LoadScene(std::string_view sceneName, std::string_view loadingScenePreAnimationName) {
    if (isTransitingScene()) return logDebug("scene still transiting, cant transit now");
    // A full-screen dialog stops the game's time, and only its closing starts it again. A switch takes the dialog away
    // unclosed, and counts its own steps in game time: at a standstill neither it nor the next scene would move.
    if (world().time().scale == 0) world().time().scale = 1;
    currentSwitch() = {.sceneToLoad = std::string(sceneName),
                       .loadingScenePreAnimationName = std::string(loadingScenePreAnimationName),
                       .loadingScene = world().scenes().load(std::string(loadingSceneName), LoadMode::Additive)};
}

bool SLLoadingSceneController::isTransitingScene() {
    const Switch& current = currentSwitch();
    return current.controller || (current.loadingScene && !current.loadingScene->done());
}

void SLLoadingSceneController::build(Node& root) {
    // The cover takes every tap, so that nothing under it can ask for a switch that would be dropped.
    blackLayer = ui::Box(root).solid().wash("blackLayer", Color::black().withAlpha(0));
    const ui::Box screen = ui::Box(root).group("mainUI").fill().into(mainUI);
    mainUI->alpha = 0;
    screen.image("background", "Start/loading").fill().cover();
    logoImg = screen.image("logo", gameLogo()).offset({0, 330}).scaled(0.9F);
    monster = addHoppingMonster(screen);
    const auto bar = screen.bar("bar", ui::Tone::Gold).size(barWidth + 6, 38).offset({0, -360});
    progressBar = bar->fill;
    loadingProgressText = ui::Widget(*bar->label).fontSize(24);
    const ui::Box filled = bar.box().group("mask").at(Anchor::Left).size(0, 38).into(maskTrans);
    filled.icon("Fx/sparkle", 64).centredOn(Anchor::Right);
    loadingText = screen.text("hint", ui::Style::Light).top().size(620, 110).offset({0, -465});
}

void SLLoadingSceneController::start() {
    if (!currentSwitch().sceneToLoad.empty()) startRoutine(IESwitchScene());
}

void SLLoadingSceneController::update() {
    fillamount_ = moveTowards(fillamount_, fillTarget_, fillSpeed * world().time().delta);
    progressBar->fillAmount = fillamount_;
    loadingProgressText->setText(cat(roundToInt(fillamount_ * 100), "%"));
    maskTrans->editLayout().width = fillamount_ * barWidth;
}

void SLLoadingSceneController::showFailHintText() {
    typeOut(*loadingText, T(cat("LOADING_HINT_TEXT_", world().random().range(1, hintCount + 1))), 0.1F);
}

Routine SLLoadingSceneController::IESwitchScene() {
    const bool showsScreen = currentSwitch().loadingScenePreAnimationName != black;
    loadingText->setActive(showsScreen);
    monster->setActive(showsScreen);
    if (showsScreen) showFailHintText();

    fadeTo(*blackLayer, 1, fadeTime);
    co_await seconds(fadeTime);
    if (showsScreen) fadeTo(*mainUI, 1, fadeTime);
    co_await seconds(0.4F);

    world().scenes().setActive(loadingSceneName);
    const std::shared_ptr<SceneLoad> target = loadHeldBack();
    fillamount_ = 0;
    while (target->progress < readyProgress) {
        fillTarget_ = 0.5F + target->progress * 0.5F;
        co_await nextFrame();
    }
    fillTarget_ = 1;
    co_await seconds(fadeTime);

    fadeTo(*mainUI, 0, fadeTime);
    world().scenes().markSurviving(node());
    co_await seconds(fadeTime);
    target->allowActivation = true;
    co_await IEPreparePictures();
    fadeTo(*blackLayer, 0, fadeTime);
    co_await seconds(fadeTime);

    currentSwitch().controller = nullptr;
    node().destroy();
}

std::shared_ptr<SceneLoad> SLLoadingSceneController::loadHeldBack() {
    std::shared_ptr<SceneLoad> load = world().scenes().load(currentSwitch().sceneToLoad);
    load->allowActivation = false;
    return load;
}

Routine SLLoadingSceneController::IEPreparePictures() {
    PicturesAhead& ahead = world().state<PicturesAhead>();
    if (!ahead.served) co_return;
    // The new scene is built at the start of the next frame, under the black cover.
    co_await nextFrame();
    ahead.underCover = true;
    ahead.waiting = -1;
    for (int frame = 0; frame < mostFramesPreparing && ahead.pending(); ++frame) co_await nextFrame();
    ahead.underCover = false;
}

Routine SLLoadingSceneController::IELoadScene() {
    loadHeldBack();
    co_await nextFrame();
}

}  // namespace game
