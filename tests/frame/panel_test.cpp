#include "frame/views/panel.h"

#include "engine/output/painter.h"
#include "engine/scene/stage.h"
#include "support/game_test.h"
#include "support/pictures_counted.h"

namespace game {
namespace {

struct Sheet : Panel {};
struct Leaf : Sheet {};
struct Marker : Component {};

using PanelTest = GameTest;

TEST_F(PanelTest, AShowDuringAHideWins) {
    EXPECT_EQ(findPanel<Sheet>(), nullptr);
    panel<Sheet>().show();
    runFor(1);
    panel<Sheet>().hide();
    runFor(0.15);
    EXPECT_TRUE(panel<Sheet>().closing());
    panel<Sheet>().show();
    runFor(1);
    ASSERT_NE(shownPanel<Sheet>(), nullptr);
    EXPECT_EQ(panel<Sheet>().node().alpha, 1);
    EXPECT_EQ(panel<Sheet>().node().scale.x, 1);
}

TEST_F(PanelTest, InterruptedTransitionsKeepTheRestingScaleEvenWhilePaused) {
    world().time().scale = 0;
    Node& node = panel<Sheet>().node();
    node.setScale(0.8F);
    uiEffects().showAnimFadeIn(node);
    runFor(0.05);
    uiEffects().hideAnimFadeOut(node);
    runFor(0.25);
    uiEffects().hideAnimFadeOut(node);
    runFor(1);
    EXPECT_FALSE(node.activeSelf());
    EXPECT_EQ(node.scale.x, 0.8F);
}

// With a window, a panel is there but unseen, its pictures asked for in the size it comes to rest at, until the window
// has counted them all ready in a frame drawn since; then it pops up or slides in as ever. Meanwhile a tap where it
// lies reaches neither its own controls nor what it is about to cover. One whose pictures are slow to come comes in
// after a third of a second without them, and one hidden before it came in, once or again while it goes, is never
// seen, nor tapped, before it is gone. With no window, it comes in at once.
TEST_F(PanelTest, WithAWindowAPanelComesInOnceItsPicturesAreReady) {
    engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
    Node& node = panel<Sheet>().node();
    // As a panel's backdrop does, and the screen under it.
    node.blocksTaps = true;
    Node& beneath = ui::Box(world().scenes().active()).group("beneath").fill().node();
    beneath.blocksTaps = true;
    struct Case {
        const char* name;
        bool window;
        bool slides;
        /// When the window has every picture ready, if it ever has.
        double ready;
        /// When it is hidden again, if it is.
        double hidden;
        /// When it begins to come in; never, if hidden first.
        double comesIn;
        /// Hidden once more while it goes.
        bool twice = false;
    };
    constexpr double never = 10;
    for (const auto& [name, window, slides, ready, hidden, comesIn, twice] : {
             Case{"ready soon", true, false, 0.15, never, 0.15},
             Case{"ready at once", true, false, 0, never, 0},
             Case{"never ready", true, false, never, never, 1.0 / 3},
             Case{"hidden while read", true, false, never, 0.1, never},
             Case{"hidden twice while read", true, false, never, 0.1, never, true},
             Case{"sliding, ready soon", true, true, 0.15, never, 0.15},
             Case{"sliding, hidden while read", true, true, never, 0.1, never},
             Case{"sliding, hidden twice while read", true, true, never, 0.1, never, true},
             Case{"no window", false, false, never, never, 0},
         }) {
        // Shown again while it shrinks away.
        ahead.served = false;
        if (!slides) {
            uiEffects().showAnimFadeIn(node);
            runFor(0.5);
            uiEffects().hideAnimFadeOut(node);
            runFor(0.25);
            ASSERT_LT(node.scale.x, 0.9F) << name;
        }
        engine::PicturesCounted counted(world(), window, ready);
        slides ? uiEffects().showAnimFromTop(node) : uiEffects().showAnimFadeIn(node);
        const double shown = world().time().real;
        double seen = -1;
        while (world().time().real - shown < 1.5) {
            const double now = world().time().real - shown;
            const bool hides = now >= hidden && !uiEffects().isHiding(node) && node.activeSelf();
            const bool hidesAgain = twice && std::abs(now - hidden - 0.05) < 0.008;
            if (hides || hidesAgain) slides ? uiEffects().hideAnimToTop(node) : uiEffects().hideAnimFadeOut(node);
            if (seen < 0 && node.alpha > 0) seen = now;
            if (now < std::min(comesIn, hidden) - 0.02) {
                EXPECT_EQ(node.scale.x, 1) << name << " at " << now;
                EXPECT_EQ(node.preparesPictures, window) << name << " at " << now;
            }
            if (window && now < comesIn - 0.02 && node.activeSelf()) {
                const Node* tapped = engine::Stage(world().root()).hit({});
                EXPECT_NE(tapped, &node) << name << " at " << now;
                if (now < hidden) EXPECT_EQ(tapped, nullptr) << name << " at " << now;
            }
            step();
            counted.count();
        }
        if (hidden < never) {
            EXPECT_EQ(seen, -1) << name;
            EXPECT_FALSE(node.activeSelf()) << name;
            EXPECT_FALSE(node.preparesPictures) << name;
            EXPECT_EQ(engine::Stage(world().root()).hit({}), &beneath) << name;
        } else {
            EXPECT_NEAR(seen, comesIn, 0.05) << name;
            EXPECT_FALSE(node.preparesPictures) << name;
            EXPECT_EQ(node.alpha, 1) << name;
            EXPECT_EQ(node.scale.x, 1) << name;
            EXPECT_EQ(node.position, Vec2{}) << name;
            EXPECT_EQ(engine::Stage(world().root()).hit({}), &node) << name;
        }
        slides ? uiEffects().hideAnimToTop(node) : uiEffects().hideAnimFadeOut(node);
        runFor(1);
        node.position = {};
    }
}

// A panel is found wherever it was built, as the kind it is or a kind it derives from, and no longer once it is gone;
// what is not a panel is looked for in the scenes.
TEST_F(PanelTest, APanelIsFoundWhereverItWasBuiltUntilItIsGone) {
    Node& deep = world().scenes().active().addChild("outer").addChild("inner");
    Leaf& leaf = deep.add<Leaf>();
    deep.addChild("marked").add<Marker>();
    EXPECT_EQ(findPanel<Sheet>(), &leaf);
    EXPECT_EQ(findPanel<Leaf>(), &leaf);
    EXPECT_NE(findPanel<Marker>(), nullptr);
    deep.destroy();
    step();
    EXPECT_EQ(findPanel<Sheet>(), nullptr);
    EXPECT_EQ(findPanel<Marker>(), nullptr);
    const Sheet& made = panel<Sheet>();
    EXPECT_EQ(findPanel<Sheet>(), &made);
    EXPECT_EQ(findPanel<Leaf>(), nullptr);
}

}  // namespace
}  // namespace game
