#include "frame/views/panel.h"

#include "engine/output/painter.h"
#include "support/game_test.h"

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

// In a window, a panel is there but unseen, its pictures asked for, until the window has them all ready; then it pops
// up as ever. One whose pictures are slow to come pops up after a third of a second without them, and one hidden
// before it came in is never seen. With no window, it pops up at once.
TEST_F(PanelTest, InAWindowAPanelComesInOnceItsPicturesAreReady) {
    engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
    Node& node = panel<Sheet>().node();
    struct Case {
        const char* name;
        bool window;
        /// When the window has every picture ready, if it ever has.
        double ready;
        bool hiddenAt0_1;
        /// When it begins to pop up.
        double comesIn;
    };
    for (const auto& [name, window, ready, hidden, comesIn] : {
             Case{"ready soon", true, 0.15, false, 0.15},
             Case{"ready at once", true, 0, false, 0},
             Case{"never ready", true, 10, false, 1.0 / 3},
             Case{"hidden while read", true, 10, true, 10},
             Case{"no window", false, 10, false, 0},
         }) {
        ahead.served = window;
        ahead.waiting = ready > 0 ? 3 : 0;
        panel<Sheet>().show();
        const double shown = world().time().real;
        double seen = -1;
        while (world().time().real - shown < 1.5) {
            const double now = world().time().real - shown;
            if (now >= ready) ahead.waiting = 0;
            if (hidden && now >= 0.1 && !panel<Sheet>().closing() && node.activeSelf()) panel<Sheet>().hide();
            if (seen < 0 && node.alpha > 0) seen = now;
            if (now < std::min(comesIn, hidden ? 0.1 : 10) - 0.02) {
                EXPECT_EQ(node.scale.x, 1) << name << " at " << now;
                EXPECT_EQ(node.preparesPictures, window) << name << " at " << now;
            }
            step();
            // As a window counts, in each frame that it draws, the pictures asked for that are not ready.
            if (window) ahead.counted = world().time().frame;
        }
        if (hidden) {
            EXPECT_EQ(seen, -1) << name;
            EXPECT_FALSE(node.activeSelf()) << name;
        } else {
            EXPECT_NEAR(seen, comesIn, 0.05) << name;
            EXPECT_FALSE(node.preparesPictures) << name;
            EXPECT_EQ(node.alpha, 1) << name;
            EXPECT_EQ(node.scale.x, 1) << name;
        }
        panel<Sheet>().hide();
        runFor(1);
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
