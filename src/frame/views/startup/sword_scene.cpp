/*
 * Builds the scene in which the sword is pulled from the stone, and runs it to the load of the
 * next scene. Control passes along a chain: jianbunengdong plays the hint and then enables bajian,
 * the first press starts bajian's clock, and the clock picks the stage. The last stage shows the
 * black wash, whose animation activates jianChuXian, and that runs the two closing pictures. The
 * stage table feeds both the sword's clips and the clock, so the two agree on when a stage begins.
 * Clip names "bj0" to "bj6" also serve as the state that the components test.
 */
#include "frame/views/startup/sword_scene.h"

#include <array>

#include "data/rules/data_manager.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/frame_anim.h"
#include "frame/views/widgets/ornaments.h"
#include "online/rules/submit_controller.h"
#include "online/views/online_scene.h"

namespace game {
namespace {

// One row for each stage of the pull, in order of time: bajian::update searches the table by
// `begins`, so the rows must stay sorted. `begins` counts seconds from the start of the pull.
struct Stage {
    float begins;
    /// The height of the sword's point when the stage ends.
    float pointY;
    /// How far the sword trembles, in degrees.
    float tremble;
    // Tints the sword from the moment the stage starts; it is set at once, not faded.
    float brightness;
};

constexpr float buriedY = -360;
constexpr float dullness = 115.F / 255;
/// "bj1" to "bj6".
constexpr std::array<Stage, 6> stages{{{0, -348, 0.6F, dullness},
                                       {1.4F, -328, 1, 150.F / 255},
                                       {2.1F, -300, 1.4F, 150.F / 255},
                                       {3, -280, 1.8F, 200.F / 255},
                                       {3.4F, -240, 2.4F, 200.F / 255},
                                       {4.5F, -60, 0, 1}}};
constexpr int stageCount = stages.size();
// Counted from the start of the last stage, whose clip runs 0.5 s, so the drawn sword rests for
// about half a second before the dark falls.
constexpr float blackOutDelay = 1;
// Both the length of the "reveal" clip and the wait in IEClose, so the pictures change just as the
// veil is black again.
constexpr float pictureTime = 2;

Color grey(float brightness) {
    return {brightness, brightness, brightness};
}

// Sets a key every 0.05 s, with the sign changing each time, and a last one at 0. For 2 degrees
// over 0.12 s the keys are 2 at 0, -2 at 0.05 and 0 at 0.12.
Curve trembling(float degrees, float duration) {
    constexpr float swingTime = 0.05F;
    Curve curve;
    // A swing gets its key only if a whole swing time still fits before the end, so the keys stay
    // in rising order and the last one never falls on another.
    for (int swing = 0; static_cast<float>(swing + 1) * swingTime < duration; ++swing) {
        curve.push_back({static_cast<float>(swing) * swingTime, swing % 2 == 0 ? degrees : -degrees});
    }
    curve.push_back({duration, 0});
    return curve;
}

void animateSword(Node& sword) {
    auto& animator = sword.add<Animator>();
    // An empty looping clip: the sword rests in it until the pull begins, and jianbunengdong acts
    // only while it is the current state.
    animator.define("bj0", 1).loop();
    animator.defaultState = "bj0";
    for (int index = 0; index < stageCount; ++index) {
        const Stage& stage = stages[index];
        // A stage lasts until the next begins: "bj1" takes 1.4 - 0 = 1.4 s and "bj2" 2.1 - 1.4 =
        // 0.7 s. The last has no successor and gets 0.5 s.
        const float duration = index + 1 < stageCount ? stages[index + 1].begins - stage.begins : 0.5F;
        // Each clip starts where the one before ended, so the sword does not jump: "bj1" goes from
        // -360 to -348, "bj2" from -348 to -328.
        const float fromY = index == 0 ? buriedY : stages[index - 1].pointY;
        animator.define(cat("bj", index + 1), duration)
            .track(sword, Property::Y, {{0, fromY}, {duration, stage.pointY}})
            .track(sword, Property::Rotation, trembling(stage.tremble, duration));
    }
}

// There is no default state, so the hint stays at alpha 0 until jianbunengdong plays "appear".
// That ends at alpha 1, where the looping "texshan" starts and ends.
Animator& addHint(ui::Box screen) {
    Node& hint = screen.label("SwordHint", Style::Light).named("tex").fontSize(36).width(660).offset({0, 430}).node();
    hint.alpha = 0;
    auto& animator = hint.add<Animator>();
    animator.define("appear", 1.2F).track(hint, Property::Alpha, {{0.3F, 0}, {1.2F, 1}});
    animator.define("texshan", 1.4F).track(hint, Property::Alpha, {{0, 1}, {0.7F, 0.5F}, {1.4F, 1}}).loop();
    animator.define("disappear", 0.4F).track(hint, Property::Alpha, {{0, 1}, {0.4F, 0}});
    return animator;
}

Node& addLight(ui::Box screen) {
    Node& light = screen.image("light", "Story/Sword/light").additive().offset({0, -100}).hidden().node();
    auto& animator = light.add<Animator>();
    // Shown at stage 5, 3.4 s into the pull, the light reaches alpha 0.6 after 1.1 s, just as
    // stage 6 begins at 4.5 s, and then flares while the sword leaves the stone.
    animator.define("dawn", 3)
        .track(light, Property::Scale, {{0, 0.2F}, {1.1F, 1}, {1.5F, 1.9F}})
        .track(light, Property::Alpha, {{0, 0}, {1.1F, 0.6F}, {1.5F, 1}})
        .track(light, Property::Rotation, {{0, 0}, {3, -70}});
    animator.defaultState = "dawn";
    return light;
}

/// Darkens the screen when it is shown, and then hands over to the close.
Node& addBlackOut(ui::Box screen) {
    constexpr float duration = 0.5F;
    Node& black = screen.wash("black", Color::black()).hidden().node();
    const Ref<Node> close = screen.add<jianChuXian>("close").fill().hidden();
    auto& animator = black.add<Animator>();
    // The event shares its time with the last alpha key, so the close is activated on a black
    // screen. Its own veil starts black too, which hides the change.
    animator.define("fall", duration).track(black, Property::Alpha, {{0, 0}, {duration, 1}}).event(duration, [close] {
        close->setActive(true);
    });
    animator.defaultState = "fall";
    return black;
}

void buildSwordScene(Node& scene) {
    const ui::Box screen = ui::Box(scene).group("stage").fill();
    // The stage takes taps with an empty handler, without sound or shrinking; the pull itself
    // reads presses from the world's input.
    screen.tappable({}).sound(Button::silent)->pressedScale = 1;
    screen.image("background", "Story/Sword/background").fill().cover();
    addMotes(screen, {700, 700}).offset({0, -150});
    Node& light = addLight(screen);
    const auto sword = screen.image("jian", "Story/Sword/sword").color(grey(dullness)).offset({0, buriedY});
    sword->hangBySpritePivot();
    animateSword(sword.node());
    screen.image("stone", "Story/Sword/stone").offset({0, -400})->hangBySpritePivot();

    auto& pull = sword.node().add<bajian>();
    pull.anima = sword.node().get<Animator>();
    pull.jian = sword;
    pull.light = light;
    pull.qj = screen.group("qj").offset({0, -215});
    pull.tex2 = addHint(screen);
    pull.black = addBlackOut(screen);
    // Once enabled, the pull takes any press as its start, so it stays off until jianbunengdong
    // has seen the hint appear.
    pull.setEnabled(false);
    screen.node().add<jianbunengdong>().bajian = pull;

    ui::Box(scene).add<HLClickManager>("HLClickManager");
    addOnlineServices(scene);
}

const SceneRegistration registration("new", &buildSwordScene);

Node& addClosingPicture(ui::Box screen, std::string name, Sprite picture, std::string_view captionKey) {
    const ui::Box page = screen.group(std::move(name)).fill();
    Node& image = page.image("picture", picture).fill().cover().node();
    auto& animator = image.add<Animator>();
    // The zoom runs for 3 s and the first picture leaves after 2 s, so that picture is still
    // moving when it goes.
    animator.define("approach", 3).track(image, Property::Scale, {{0, 1}, {3, 1.08F}});
    animator.defaultState = "approach";
    page.stack().on(Surface::Banner).at(Anchor::Bottom, {0, 130}).label(captionKey, Style::Title);
    return page.node();
}

}  // namespace

void jianbunengdong::start() {
    bajian->setEnabled(false);
}

void jianbunengdong::update() {
    if (bajian->anima->stateName() != "bj0") return;
    Animator& hint = *bajian->tex2;
    if (!std::exchange(tex, true)) hint.play("appear");
    // `act` is set only once the hint has stopped playing, since && skips the exchange before
    // that. With the operands the other way round, the first frame would use up `act` and the pull
    // would never be enabled.
    if (!hint.playing() && !std::exchange(act, true)) bajian->setEnabled(true);
}

void bajian::start() {
    settings().enableHapticTouch = true;
}

void bajian::update() {
    if (end) return;
    if (down) {
        timm += world().time().delta;
        // The number of stages already begun, from 1 to 6. At 2.5 s the starts 0, 1.4 and 2.1 have
        // passed, so the search stops at the row for 3 and gives stage 3.
        const auto stage =
            static_cast<int>(std::ranges::upper_bound(stages, timm, {}, &Stage::begins) - stages.begin());
        // The state's name remembers the stage, so each one is entered once and not in every
        // frame.
        if (anima->stateName() != cat("bj", stage)) enterStage(stage);
    } else if (world().input().pointerPressed() || world().input().pointerReleased()) {
        down = true;
        tex2->play("disappear");
    } else if (tex2->stateName() != "texshan") {
        tex2->play("texshan");
    }
}

// Stages count from 1, the table's rows from 0. All but the last end with a burst of dirt; the
// last closes the pull.
void bajian::enterStage(int stage) {
    anima->play(cat("bj", stage));
    jian->color = grey(stages.at(stage - 1).brightness);
    if (stage == 1) spawnEnergy();
    // True for stages 5 and 6, so the light is on at the end even if a long frame passes over
    // stage 5.
    if (stage >= stageCount - 1) light->setActive(true);
    if (stage < stageCount) return spawnDirt();

    // Stops update for good, so what follows runs once.
    end = true;
    logDebug("True");
    sound().PlayButtonSound(Sound::Reborn);
    startRoutine(IEBlackOut());
    // Both are made in stage 1, which a very long first frame can pass over, so either may be
    // empty.
    if (enerr) enerr->destroy();
    if (liDirr) liDirr->destroy();
}

void bajian::spawnDirt() const {
    sound().PlayButtonSound(Sound::Boom);
    ui::Box(*qj).add<ParticleSystem>("dirt", Emitter{.sprite = "Story/Sword/dirt",
                                                     .burst = 12,
                                                     .life = {0.6F, 0.9F},
                                                     .area = {60, 10},
                                                     .direction = {35, 145},
                                                     .speed = {260, 520},
                                                     .gravity = {0, -1300},
                                                     .size = {18, 40},
                                                     .spin = {-400, 400}});
}

// The glow hangs on the sword and rises with it, while the trickle of dirt stays at the cleft.
// enterStage destroys both in the last stage.
void bajian::spawnEnergy() {
    enerr = ui::Box(node()).image("energy", "Story/Sword/energy").additive().centredOn(Anchor::Bottom, {0, 150});
    enerr->rotation = -45;
    enerr->alpha = 0.5F;
    breathe(*enerr, 1.35F, 0.5F);
    liDirr = ui::Box(*qj).add<ParticleSystem>("littleDirt", Emitter{.sprite = "Story/Sword/littleDirt",
                                                                    .rate = 26,
                                                                    .loop = true,
                                                                    .life = {0.4F, 0.7F},
                                                                    .area = {70, 10},
                                                                    .direction = {40, 140},
                                                                    .speed = {90, 240},
                                                                    .gravity = {0, -800},
                                                                    .size = {8, 16}});
    liDirr->position = {-11.4F, -7.4F};
}

Routine bajian::IEBlackOut() {
    co_await seconds(blackOutDelay);
    black->setActive(true);
}

void jianChuXian::build(Node& root) {
    const ui::Box screen(root);
    p4 = addClosingPicture(screen, "p4", "Story/Sword/closing1", "SwordDrawn");
    p5 = addClosingPicture(screen, "p5", "Story/Sword/closing2", "SwordCrowned");
    p5->setActive(false);
    // The veil is made after both pictures and covers them: clear from 0.4 s to 1.7 s, black again
    // at 2 s.
    Node& veil = screen.wash("veil", Color::black()).node();
    auto& animator = root.add<Animator>();
    animator.define("reveal", pictureTime)
        .track(veil, Property::Alpha, {{0, 1}, {0.4F, 0}, {1.7F, 0}, {pictureTime, 1}});
    animator.define("blackup", 0.4F).track(veil, Property::Alpha, {{0, 1}, {0.4F, 0}});
    animator.defaultState = "reveal";
}

Routine jianChuXian::IEClose() {
    co_await seconds(pictureTime);
    // The swap happens under the black veil; "blackup" then clears it over the second picture.
    p4->setActive(false);
    p5->setActive(true);
    node().get<Animator>()->play("blackup");
    co_await seconds(pictureTime);
    // Set before the wait below, so it holds even while an upload or a popout keeps the scene
    // here.
    settings().openSceneAnimPlayed = 1;
    // An upload to the partner's cloud that works moves the game on itself; one that fails leaves that to the intro,
    // once the player has closed the window that tells it. A window still open here would go with the scene unread.
    co_await until([] { return !gameManager().isUploadingVQData && !world().find<SLPopoutController>(); });
    HLSubmitController::Instance().enterGameSubmit();
    SLLoadingSceneController::LoadScene("HomeScene");
}

}  // namespace game
