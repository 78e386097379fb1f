/*
 * Plays the illustrated story as a chain of pages, then loads the title screen "Open". Each page
 * holds a link to the next and runs itself: the picture appears, then the text, then a prompt; a
 * press sends both away, and the page switches on its successor and itself off. The last link is a
 * hidden StoryEnd node, whose start() leaves the scene. The skip button leaves by the same method,
 * so both ways out share one guard and one count of showings.
 */
#include "frame/views/startup/story_scene.h"

#include "data/rules/data_manager.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/panel.h"
#include "frame/views/widgets/frame_anim.h"
#include "frame/views/widgets/ornaments.h"
#include "online/views/online_scene.h"

namespace game {
namespace {

// Every number from 1 to this needs its own picture "Story/page" and its own text "StoryPage" with
// that number attached.
constexpr int pageCount = 4;
// IELeave() adds one for each showing, skipped or not, so the button first appears at the third.
constexpr int showingsBeforeSkip = 2;

void buildStoryScene(Node& scene) {
    ui::Box(scene).add<HLOpenScene>("HLOpenScene").fill();
    ui::Box(scene).add<HLClickManager>("HLClickManager");
    addOnlineServices(scene);
}

const SceneRegistration registration("begin", &buildStoryScene);

bool maySkip() {
    return settings().StartAnimWatchTimes >= showingsBeforeSkip;
}

bool hasFinished(const Animator& animator, std::string_view state) {
    // The name is tested too because an animator that has not been started, or has finished
    // another state, is not playing either.
    return animator.stateName() == state && !animator.playing();
}

/// Lets a part of a page rise into its place, and drift away again.
Animator& animatePagePart(Node& part, float appearTime) {
    constexpr float disappearTime = 0.4F;
    // Both states are built around the place the part has now, so it must be positioned before
    // this call. A part at y 210 rises from 180 and later drifts up to 234.
    const float y = part.position.y;
    part.alpha = 0;
    auto& animator = part.add<Animator>();
    animator.define("appear", appearTime)
        .track(part, Property::Alpha, {{0, 0}, {appearTime, 1}})
        .track(part, Property::Y, {{0, y - 30}, {appearTime, y}});
    animator.define("disappear", disappearTime * 1.1F)
        .track(part, Property::Alpha, {{0, 1}, {disappearTime, 0}})
        .track(part, Property::Y, {{0, y}, {disappearTime, y + 24}});
    return animator;
}

/// What follows the last page.
struct StoryEnd : Component {
    void start() override { node().getInParents<HLOpenScene>()->gotoSwordInTheStoneScene(); }
};

}  // namespace

void HLOpenScene::build(Node& root) {
    const ui::Box screen(root);
    // Grows with canvases taller than 1600 and never shrinks: a height of 2000 gives 1.25, one of
    // 1400 gives 1.
    screen.image("backdrop", "Story/backdrop").scaled(std::max(1.F, world().canvasSize().y / 1600));
    const auto fire = addFlipbook(screen, "fire", "Story/fire").offset({0, -590});
    fire->hangBySpritePivot();
    addMotes(screen, {600, 300}).offset({0, -450});

    Ref<Node> next = screen.add<StoryEnd>("end").hidden();
    // Built from the last page back, so that the node each page leads to already exists. Page 4
    // gets the end node, page 3 gets page 4, and so on; after the loop `next` is page 1, which is
    // then switched on.
    for (int number = pageCount; number >= 1; --number) {
        const auto page = screen.add<optaptap>(cat(number), number).fill().hidden();
        page->next = std::exchange(next, page.node());
        page->fireSp = fire;
    }
    next->setActive(true);

    publishText = screen.text("publishText", Style::Small).at(Anchor::TopLeft, {40, -36});
    publishText->node().alpha = 0.6F;
    const auto skip = screen.button("skipAnimBtn", "Skip", Tone::Wood, [this] { skipAnimBtnTapped(); });
    skip.small().at(Anchor::TopRight, {-20, -20})->setActive(maySkip());
}

void HLOpenScene::start() {
    if (publishText) publishText->setText(T("PUBLISH_BY_TAMBERLUX"));
}

void HLOpenScene::skipAnimBtnTapped() {
    if (maySkip()) gotoSwordInTheStoneScene();
}

void HLOpenScene::gotoSwordInTheStoneScene() {
    // The skip button and the end of the story can both arrive here, the former repeatedly during
    // the short wait. Only the first call starts the routine, so the scene is loaded and the
    // showing counted once.
    if (!std::exchange(flag, true)) startRoutine(IELeave());
}

Routine HLOpenScene::IELeave() {
    co_await seconds(0.1F);
    SLLoadingSceneController::LoadScene("Open", SLLoadingSceneController::black);
    settings().StartAnimWatchTimes += 1;
}

void optaptap::build(Node& root) {
    const ui::Box page(root);
    pic = animatePagePart(page.image("pic", cat("Story/page", number_)).offset({0, 210}).node(), 0.8F);
    // Only the picture starts by itself. The text has no default state and stays transparent until
    // update() plays it.
    pic->defaultState = "appear";

    const ui::Box scroll = page.stack().named("tex").size(660, 190).padding({50, 20}).offset({0, -235});
    scroll.background("Story/mask/0").color(ui::colors::cream).node().add<maskController>();
    scroll.label(cat("StoryPage", number_)).fontSize(30);
    tex = animatePagePart(scroll.node(), 0.6F);

    const ui::Box prompt = page.group("tap").fill().hidden().into(tap);
    prompt.tappable({}).sound(Button::silent).node().add<tapGoOn>();
    breathe(prompt.label("TapToGoOn", Style::Small).offset({0, -365}).node(), 1.1F, 1.2F);
}

void optaptap::start() {
    // Whoever sees the story has to log in to the partner channel again.
    gameManager().isVQLogin = false;
}

void optaptap::update() {
    // The flags are set only once the state has finished, as `&&` stops before the exchange until
    // then. They make each step happen once, although the test stays true on later frames.
    if (hasFinished(*pic, "appear") && !std::exchange(pappe, true)) tex->play("appear");
    if (hasFinished(*tex, "appear") && !std::exchange(tappe, true)) tap->setActive(true);
    if (!hasFinished(*tex, "disappear")) return;
    next->setActive(true);
    // The fire is shared by all pages and dims as the story goes on: to 0.2 when page 2 leaves,
    // and out when page 3 does. The names are the page numbers given in HLOpenScene::build().
    if (node().name == "2") fadeTo(*fireSp, 0.2F, 0.1F);
    if (node().name == "3") fadeTo(*fireSp, 0, 0.1F);
    setActive(false);
}

void tapGoOn::update() {
    // Reacts to a press anywhere on the screen, but only while the prompt is active, which is
    // after the text has appeared. Switching itself off keeps a second press from restarting the
    // "disappear" states.
    if (!world().input().pointerPressed()) return;
    const optaptap& page = *node().getInParents<optaptap>();
    page.tex->play("disappear");
    page.pic->play("disappear");
    setActive(false);
}

void maskController::build(Node& root) {
    mask = world().assets().spritesIn("Story/mask");
    img = root.get<Image>();
}

void maskController::update() {
    if (timeInterval > 0) {
        timeInterval -= world().time().delta;
        return;
    }
    // Goes back to the first sprite after the last: with three sprites the index runs 1, 2, 0.
    index = (index + 1) % static_cast<int>(mask.size());
    img->setSprite(mask[index]);
    timeInterval = timeScale;
}

}  // namespace game
