#include "frame/views/panel.h"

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
