/*
 * Tests the small pieces that the screens are made of: pool, cooldown, snapping view, dialog,
 * animations, tap marker, links, camera shake and layout helpers. Most tests put one piece into
 * the active scene, run frames or seconds, and read the nodes back. Those about pictures record a
 * draw list themselves and look at what is drawn now and what is asked for ahead. Many checks come
 * in pairs around a moment, so the order of steps and waits within a test matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/output/painter.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "frame/views/button_sound.h"
#include "frame/views/developer/test_panel.h"
#include "frame/views/node_helper.h"
#include "frame/views/widgets/adapters.h"
#include "frame/views/widgets/camera_shake.h"
#include "frame/views/widgets/count_down.h"
#include "frame/views/widgets/frame_anim.h"
#include "frame/views/widgets/full_screen_dialog.h"
#include "frame/views/widgets/link_text.h"
#include "frame/views/widgets/object_pool.h"
#include "frame/views/widgets/ornaments.h"
#include "frame/views/widgets/scroll_rect_snap.h"
#include "frame/views/widgets/top_down_anim.h"
#include "support/game_test.h"
#include "support/pictures_counted.h"

namespace game {
namespace {

class WidgetTest : public GameTest {
protected:
    static ui::Box scene() { return world().scenes().active(); }
};

TEST_F(WidgetTest, ThePoolReusesItsOldestCopyAndGoesWithItsScene) {
    const auto pool = scene().add<SLGameObjectPool>("pool");
    const NodeTemplate spark{"spark", [](Node& /*copy*/) {}};
    pool->RegisterPoolingObject(spark, 2);
    // A second registration of the same template changes nothing: the pool still holds two copies,
    // as the third request below shows.
    pool->RegisterPoolingObject(spark, 5);
    Node* first = pool->Instantiate(spark, {});
    Node* second = pool->Instantiate(spark, {});
    EXPECT_NE(first, second);
    // Both copies are in use, so the one handed out longest ago is taken back and moved to the new
    // point. The request after it gets the second copy in the same way.
    EXPECT_EQ(pool->Instantiate(spark, {30, 40}), first);
    EXPECT_EQ(first->worldPosition(), (Vec2{30, 40}));
    EXPECT_EQ(pool->Instantiate(spark, {}), second);

    // Built by the same function and yet a different template, so the pool must not hand out a
    // spark for it.
    const NodeTemplate stranger{"stranger", spark.build};
    // The first request for an unknown template returns null but makes the pool ready for it, and
    // the next one gets a copy. Callers must expect the null.
    EXPECT_EQ(pool->Instantiate(stranger, {}), nullptr);
    EXPECT_NE(pool->Instantiate(stranger, {}), nullptr);

    pool.node().destroy();
    // Destruction takes effect with the frame, and after it the shared instance must be empty
    // rather than point to the dead pool.
    step();
    EXPECT_FALSE(SLGameObjectPool::Instance());
}

TEST_F(WidgetTest, ACooldownFollowsTheStoredTimeAndThenGameTime) {
    const auto button = scene().button("upload", "", Tone::Go, {});
    auto& cooldown = button.node().add<HLCountDown>("upload", 1200);
    // The clock stands at noon and the wait is 1200 s. Stored at 11:58:20, 100 s have gone and
    // 1100 are left; at 11:40:00 all 1200 have gone, which gives -1. A time one minute ahead gives
    // 1260. Nothing stored means the full wait, and an unreadable time means none.
    const std::pair<const char*, float> cases[] = {
        {"20190603115820", 1100}, {"20190603114000", -1}, {"20190603120100", 1260}, {"", 1200}, {"soon", -1}};
    for (const auto& [stored, left] : cases) {
        device().preferences.setString("uploadRefreshTime", stored);
        cooldown.initState();
        EXPECT_EQ(cooldown.remainT, left) << stored;
        // A negative rest is the sign for ready, and the button can be used in just that case.
        EXPECT_EQ(button->interactable(), left < 0) << stored;
    }

    cooldown.refreshDuration = 4;
    cooldown.saveRefreshTime();
    cooldown.initState();
    // At double speed one frame takes 2/60 s off the 4 s, and the 3.97 s left are shown as 3, with
    // the fraction cut. The two seconds that follow then count as four.
    world().time().scale = 2;
    step();
    EXPECT_EQ(cooldown.cdTimeText->text(), "00:00:03");
    runFor(2);
    EXPECT_TRUE(button->interactable());
    EXPECT_EQ(cooldown.cdTimeText->text(), "");
}

// Writes down the pages announced, in order, so that a page announced twice or out of range would
// show.
struct PageLog : Component, PageReceiver {
    std::vector<int> pages;

    void REC_ScrollRectChangeToIndex(int index) override { pages.push_back(index); }
};

TEST_F(WidgetTest, ASnappingViewCentresThePageThatItAnnounces) {
    const auto log = scene().add<PageLog>("log").fill();
    // The view is built inside the log's box, so the log sits above it and receives its
    // announcements.
    const auto view = log.box().scrollRow("pages", 0).size(600, 200);
    for (int i = 0; i < 3; ++i) view.box().group().size(600, 200);
    auto& snap = view.node().add<ScrollRectSnap>();
    step();
    // Pages are 600 wide, so page 1 is centred at -600. At -700 it is still the nearest, and
    // letting go must glide back to it.
    view->content().position.x = -700;
    view->onDragEnded();
    runFor(6);
    EXPECT_NEAR(view->content().child(1).worldPosition().x, 0, 0.1);
    // Pages beside the centred one are drawn smaller.
    EXPECT_EQ(view->content().child(0).scale.x, 0.7F);

    // Two moves from page 1, of which only the first has a page to go to. The list ends in 2, with
    // nothing announced for the second.
    snap.MoveNext();
    snap.MoveNext();
    step();
    EXPECT_EQ(log->pages, (std::vector{0, 1, 2}));
}

// The least that the base class needs: a background, a window, and the fields in the order in
// which Tab visits them.
struct TwoFieldDialog : FullScreenDialogBase {
    void build(Node& root) override {
        background = ui::Box(root).group();
        const ui::Box page = ui::Box(root).column().into(window);
        inputList = {page.input("first", ""), page.input("second", "")};
        // Makes Show stop game time and closing start it again.
        showWithPause = true;
    }
};

TEST_F(WidgetTest, ADialogPausesTheGameCyclesItsFieldsAndClosesOnEscape) {
    const auto dialog = scene().add<TwoFieldDialog>("dialog");
    dialog->Show();
    // The dialog stops game time itself, so its coming in must run on real time or it would never
    // finish.
    runFor(0.3);
    EXPECT_EQ(world().time().scale, 0);
    EXPECT_TRUE(dialog->window->takesInput);
    // The first Tab enters the first field, and from the last one it goes round to the first
    // again.
    for (const int field : {0, 1, 0}) {
        world().input().pressKey(Key::Tab);
        step();
        EXPECT_TRUE(dialog->inputList[field]->focused());
    }
    // The focus is given up first, so that the Back key meets no focused field.
    world().input().setFocus(nullptr);
    world().input().pressKey(Key::Back);
    runFor(0.3);
    EXPECT_FALSE(dialog->isShow());
    EXPECT_EQ(world().time().scale, 1);
}

// In a window, a dialog waits unseen for its pictures, as a popout does, and then fades and slides in as ever; one
// closed meanwhile is never seen before it is gone. With no window it comes in at once.
TEST_F(WidgetTest, InAWindowADialogComesInOnceItsPicturesAreReady) {
    engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
    const auto dialog = scene().add<TwoFieldDialog>("dialog");
    struct Case {
        const char* name;
        bool window;
        /// When its pictures are ready, and when it comes in; never, if it is closed first.
        double comesIn;
        // Seconds after Show at which the dialog is hidden again, or never.
        double closed;
    };
    // Beyond the second that a case is watched.
    constexpr double never = 10;
    for (const auto& [name, window, comesIn, closed] : {
             Case{"ready soon", true, 0.15, never},
             Case{"closed while read", true, never, 0.1},
             Case{"no window", false, 0, never},
         }) {
        engine::PicturesCounted counted(world(), window, comesIn);
        dialog->Show();
        const double shown = world().time().real;
        double seen = -1;
        while (world().time().real - shown < 1) {
            const double now = world().time().real - shown;
            // Either of the two is enough to count as seen, since a background that came in early
            // would dim the screen.
            if (seen < 0 && (dialog->window->alpha > 0 || dialog->background->alpha > 0)) seen = now;
            // Checked until just over a frame before the dialog comes in or is closed, whichever
            // is first. With no window the bound lies below zero, so nothing is checked.
            if (now < std::min(comesIn, closed) - 0.02) EXPECT_EQ(dialog->node().preparesPictures, window) << name;
            // Narrower than a frame, so Hide is called once: for 0.1 s, at the sixth frame.
            if (std::abs(now - closed) < 0.008) dialog->Hide();
            step();
            counted.count();
        }
        if (closed < never) {
            // Still -1 means that neither part was visible in any frame, including those after
            // Hide.
            EXPECT_EQ(seen, -1) << name;
            EXPECT_FALSE(dialog->isShow()) << name;
        } else {
            EXPECT_NEAR(seen, comesIn, 0.05) << name;
            EXPECT_EQ(dialog->window->alpha, 1) << name;
            EXPECT_TRUE(dialog->window->takesInput) << name;
            dialog->Hide();
            // The same dialog serves all the cases, so it must have faded out before the next one
            // watches for it.
            runFor(0.5);
        }
        EXPECT_FALSE(dialog->node().preparesPictures) << name;
    }
    ahead.served = false;
}

TEST_F(WidgetTest, AFrameAnimationCountsFramesAndShowsItsLastSpriteOnce) {
    const std::vector<Sprite> sprites = world().assets().spritesIn("Start/fire");
    const auto image = scene().image("fire");
    image.node().add<HLFrameAnim>(sprites);
    int frame = 0;
    // Frame numbers and the sprite shown at each. The last sprite is up for a single frame: 30
    // still shows the third, 31 the fourth and 32 the first again.
    for (const auto& [until, shown] : {std::pair{9, 0}, {10, 1}, {30, 2}, {31, 3}, {32, 0}, {41, 1}}) {
        // Steps by the difference, as from 10 to 30 by 20 frames, and stores the new number so
        // that the message below names the right frame.
        step(until - std::exchange(frame, until));
        EXPECT_EQ(image->sprite(), sprites[shown]) << "frame " << frame;
    }
    // A window reads the pictures to come ahead, and keeps them while one of them is shown.
    engine::DrawList list;
    list.record(world());
    // A set, because different pictures are to be counted, not requests.
    std::set<const engine::SpriteInfo*> ahead;
    for (const engine::TextureKey& key : list.ahead) ahead.insert(key.sprite);
    // One less than the number of sprites: the one on show is drawn, and so is not asked for
    // ahead.
    EXPECT_EQ(ahead.size(), sprites.size() - 1);
    EXPECT_FALSE(ahead.contains(image->sprite().info()));
}

// The tap marker is unseen until the first tap, its picture asked for ahead meanwhile, so that a tap shows it at once.
// Wherever the pointer goes down, even in two frames running, it jumps there and plays its ripple from the start; once
// the ripple has faded, it is unseen again, its picture still kept.
TEST_F(WidgetTest, TheTapMarkerRipplesAtEachTapWithItsPictureReadyAhead) {
    const auto clicks = scene().add<HLClickManager>("HLClickManager");
    Node& marker = *clicks->clicker;
    const engine::SpriteInfo* picture = world().assets().findSprite("Fx/tapMarker").info();
    // Whether the frame draws the marker, and whether it asks for its picture ahead.
    const auto recorded = [picture] {
        // A new list at every call, so the answer is about the present moment and not an earlier
        // frame.
        engine::DrawList list;
        list.record(world());
        return std::pair{
            std::ranges::any_of(list.batches, [&](const auto& batch) { return batch.texture.sprite == picture; }),
            std::ranges::any_of(list.ahead, [&](const auto& key) { return key.sprite == picture; })};
    };
    step(3);
    EXPECT_EQ(recorded(), std::pair(false, true));
    // The second tap follows one frame after the first, while the first ripple is still spreading.
    for (const Vec2 point : {Vec2{-200, 300}, Vec2{150, -400}}) {
        world().input().pointerDown(point);
        world().input().pointerUp(point);
        step();
        EXPECT_NEAR(marker.worldPosition().x, point.x, 1e-3);
        EXPECT_NEAR(marker.worldPosition().y, point.y, 1e-3);
        // A small scale shows that the ripple has started from the beginning at the new place and
        // does not go on from the old one.
        EXPECT_LT(marker.scale.x, 0.35F);
        EXPECT_TRUE(recorded().first);
    }
    runFor(0.5);
    // The ripple has grown to full size, and what hides the marker now is its fading.
    EXPECT_EQ(marker.scale.x, 1);
    EXPECT_EQ(recorded(), std::pair(false, true));
}

TEST_F(WidgetTest, BreathingAndBobbingMoveByWholePixelsOfTheScreen) {
    for (const float pixelsPerUnit : {1.F, 1.5F}) {
        // The canvas is 720 x 1280 units, so the second pass has 1080 x 1920 pixels, where a whole
        // unit is no longer a whole pixel.
        world().setScreenSize(Vec2{720, 1280} * pixelsPerUnit);
        const auto swelling = scene().group("swelling").size(320, 120);
        const auto floating = scene().group("floating").size(40);
        breathe(swelling.node(), 1.05F, 2);
        bob(floating.node(), 10, 2);
        std::set<float> widths;
        std::set<float> heights;
        // 120 frames are two seconds, one full period of both movements.
        for (int frame = 0; frame < 120; ++frame) {
            step();
            // The gain in width, in pixels: at most 0.05 x 320 x 1.5 = 24 in the second pass.
            const float wider = (swelling.node().scale.x - 1) * 320 * pixelsPerUnit;
            const float higher = floating.node().position.y * pixelsPerUnit;
            EXPECT_NEAR(wider, std::round(wider), 1e-3) << pixelsPerUnit << ", frame " << frame;
            EXPECT_NEAR(higher, std::round(higher), 1e-3) << pixelsPerUnit << ", frame " << frame;
            // Rounded before it is stored, so that tiny differences of floating point do not count
            // as further widths.
            widths.insert(std::round(wider));
            heights.insert(std::round(higher));
        }
        // Every pixel on the way, to the largest: 5 % of 320 units, and 10 units.
        EXPECT_EQ(widths.size(), static_cast<std::size_t>(16 * pixelsPerUnit) + 1) << pixelsPerUnit;
        EXPECT_EQ(heights.size(), static_cast<std::size_t>(10 * pixelsPerUnit) + 1) << pixelsPerUnit;
        swelling.node().destroy();
        floating.node().destroy();
    }
}

// A picture that breathes is drawn from one size all the while, that of its largest, rather than read again in each
// size that it passes through.
TEST_F(WidgetTest, ABreathingPictureIsDrawnFromTheSizeOfItsLargest) {
    constexpr float largest = 1.18F;
    const auto arrow = scene().image("arrow", "Icons/arrowLeft").size(48);
    // The size step from which the arrow is drawn at this moment, or -1 if it is not drawn at all.
    const auto reduction = [&arrow] {
        engine::DrawList list;
        list.record(world());
        const auto drawn = std::ranges::find(list.batches, arrow->sprite().info(),
                                             [](const auto& batch) { return batch.texture.sprite; });
        return drawn == list.batches.end() ? -1 : drawn->texture.reduction;
    };
    step();
    arrow.node().setScale(largest);
    const int atLargest = reduction();
    arrow.node().setScale(1);
    // If both sizes used the same step, the loop below would pass without proving anything.
    ASSERT_NE(reduction(), atLargest);
    breathe(arrow.node(), largest, 1.4F);
    // 90 frames are 1.5 s, a little more than one breath of 1.4 s, so every size on the way is
    // passed.
    for (int frame = 0; frame < 90; ++frame) {
        step();
        EXPECT_EQ(reduction(), atLargest) << "frame " << frame << ", at " << arrow.node().scale.x;
    }
}

TEST_F(WidgetTest, ALinkOpensItsPageFromEveryLineThatItOccupies) {
    device().settings.links.termsOfUse = "https://example.org/terms";
    // Narrow enough to break the first link over two lines, which gives it two boxes.
    const auto text = scene().text("text").width(260).left();
    auto& links =
        text.node().add<UrlText>("请读 <a href=TermOfUse>the long terms of use</a> <a href=X>x</a> <a href=Y>y");
    // The third link is never closed, so it stays in the text as written and is not counted as a
    // link.
    EXPECT_EQ(text->plainText(), "请读 the long terms of use x <a href=Y>y");
    // The boxes come from the laid-out text, so this has to run before they are read.
    links.OnPopulateMesh();
    ASSERT_EQ(links.m_HrefInfos.size(), 2U);
    const std::vector<Rect> lines = links.m_HrefInfos[0].boxes;
    ASSERT_EQ(lines.size(), 2U);
    // Four clicks: both lines of the first link, the second link, whose name has no page, and the
    // first character, which belongs to no link. Two pages opened means that the first link
    // answered twice and the others not at all.
    for (const Rect box : {lines[0], lines[1], links.m_HrefInfos[1].boxes.at(0), text->characterBoxes()[0]}) {
        // The boxes are in the text's own coordinates, while a click comes in those of the world.
        links.OnPointerClick(text.node().worldTransform()(box.centre()));
    }
    EXPECT_EQ(static_cast<platform::RecordingShell&>(*device().shell).openedUrls.size(), 2U);
}

TEST_F(WidgetTest, AShakeIsNotProlongedAndLeavesTheCameraAtRest) {
    const auto camera = scene().add<CameraShake>("camera");
    camera->shake();
    runFor(0.6);
    EXPECT_NE(camera.node().position, Vec2{});
    // The first shake still runs at 0.6 s, so one begun here would last beyond 1.2 s. Rest at 1.1
    // s proves that the second call was ignored.
    camera->shake();
    runFor(0.5);
    EXPECT_EQ(camera.node().position, Vec2{});
}

TEST_F(WidgetTest, ACollapsibleAreaStartsFolded) {
    const auto area = scene().add<HLShowTopDownAnim>("area");
    // The parts are handed over before the first frame. The viewport starts 300 high, so a height
    // of 0 later is the work of the folding.
    area->viewport = area.box().group().size(100, 300);
    area->topDownImg = area.box().image("arrow");
    area->reddot = area.box().redDot();
    runFor(0.3);
    EXPECT_EQ(area->viewport->size().y, 0);
    // The dot marks contents not yet seen, so it shows while the area is folded and goes when it
    // opens.
    EXPECT_TRUE(area->reddot->activeSelf());
    area->TopDownBtnTapped();
    runFor(0.3);
    EXPECT_EQ(area->viewport->size().y, area->unfoldedHeight);
    EXPECT_FALSE(area->reddot->activeSelf());
}

TEST_F(WidgetTest, KnowsTallScreensAndTablets) {
    // What counts is the ratio of the long side to the short one: 2.0 is tall in either
    // orientation, 1.78 and 1.8 are not. A tablet is 4:3, about 1.33, while 1.6 is neither.
    const std::tuple<Vec2, bool, bool> shapes[] = {{{1080, 2160}, true, false},  {{2160, 1080}, true, false},
                                                   {{1080, 1920}, false, false}, {{1440, 800}, false, false},
                                                   {{1536, 2048}, false, true},  {{2560, 1600}, false, false}};
    for (const auto& [size, tall, tablet] : shapes) {
        world().setScreenSize(size);
        EXPECT_EQ(IPhoneXHelper::checkIfIPhoneX(), tall) << size.x << " x " << size.y;
        EXPECT_EQ(iPadHelper::checkIfIPad(), tablet) << size.x << " x " << size.y;
    }
}

TEST_F(WidgetTest, TheVersionLabelIsWordedByTheEdition) {
    using enum SDConstants::ChannelType;
    device().settings.version = "1.2.3";
    const auto label = scene().text("version");
    // Two editions add their name, one shows nothing, and the last leaves the label as it finds
    // it.
    for (const auto& [channel, worded] :
         {std::pair{DOVIVI, "1.2.3 Dovivi"}, {OFFICIAL, "1.2.3 Official"}, {VESKAR, ""}, {GP, "as built"}}) {
        gameManager().channelType = channel;
        // Put back every time, so that a label left alone can be told from one worded by the
        // edition before.
        label->setText("as built");
        ROHelper::AddOrGetComponent<HLVersion>(label.node()).refreshVersionText();
        EXPECT_EQ(label->text(), worded);
    }
}

TEST_F(WidgetTest, StoreReviewHidesItsNodesAgainAfterASecond) {
    Node& offer = scene().group("offer").node();
    scene().add<HLHideToApple>("review")->transforms.emplace_back(offer);
    gameManager().isHideToApple = true;
    step();
    EXPECT_FALSE(offer.activeSelf());
    // Plays some other code that shows the node again. The check repeats about once a second, so
    // 1.1 s is enough for it to be hidden once more.
    offer.setActive(true);
    runFor(1.1);
    EXPECT_FALSE(offer.activeSelf());
}

TEST_F(WidgetTest, AButtonPlaysTheSoundThatItWasGiven) {
    Node& node = scene().group("button").node();
    // The button's own action is empty, so the one effect recorded can come only from the sound
    // added to it.
    Button& button = node.add<Button>([] {});
    node.add<ButtonSound>(Sound::Upload);
    button.onTap({});
    EXPECT_EQ(world().audio().recentEffects(), std::vector<std::string>{"upload"});
}

TEST_F(WidgetTest, HelpersPlaceAndScaleANodeOnTheCanvas) {
    Node& node = scene().group("box").size(100, 40).node();
    node.setScale(2);
    step();
    // At scale 2 the box measures 200 x 80, so with its lower left corner at (10, 20) its centre
    // lies at (10 + 100, 20 + 40).
    ROHelper::Set2DWorldPositionByCollider2DWithAnchor(node, {10, 20}, Anchor::BottomLeft);
    EXPECT_EQ(node.worldPosition(), (Vec2{110, 60}));
    // The centre 5 units to the right becomes 10 at scale 2, so 110 + 10 = 120. Turning the result
    // back must give the extents it started from.
    const Bounds onCanvas = ROHelper::TransformBounds(node, {{5, 0, 0}, {1, 2, 0}});
    EXPECT_EQ(onCanvas.center, (Vec3{120, 60, 0}));
    EXPECT_EQ(ROHelper::InverseTransformBounds(node, onCanvas).extents, (Vec3{1, 2, 0}));

    world().setScreenSize({900, 1950});
    EXPECT_EQ(ROHelper::GetScaleByScreenRatio(node), (Vec2{1, 1}));
    world().setScreenSize({1120, 1000});
    // The node still has the scale of 2 from above, and on this wide screen it must come out at 1
    // across.
    ROHelper::ScaleByScreenRatio(node);
    EXPECT_FLOAT_EQ(node.scale.x, 1);
}

TEST_F(WidgetTest, TheTestPanelNamesItsScreenshotOnlyOnceItIsWritten) {
    world().captureScreen = [] { return "picture"; };
    const std::string path = device().files.path("screenshot.png");
    // A folder in the place of the file makes the writing fail, and the panel must then name no
    // picture.
    std::filesystem::create_directory(path);
    UIButtonTapped& tests = panel<UIButtonTapped>();
    tests.show();
    step(2);
    EXPECT_EQ(tests.filename, "");

    std::filesystem::remove(path);
    // With the folder gone the same path can be written, and only now does the name appear.
    tests.CaptureScreenshot();
    EXPECT_EQ(tests.filename, path);

    tests.ProductPurchaseSuccess("Bought");
    // The notice is still there after 0.9 s and gone by 1.1 s, which puts its life at about a
    // second.
    runFor(0.9);
    EXPECT_NE(tests.node().find("toast"), nullptr);
    runFor(0.2);
    EXPECT_EQ(tests.node().find("toast"), nullptr);
}

}  // namespace
}  // namespace game
