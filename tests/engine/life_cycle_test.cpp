/*
 * Checks when components are woken, enabled, started, updated and destroyed, and how scene changes
 * and searches treat nodes. Probes append their node's name and the callback to a journal in the
 * world's state, which the tests compare after stepping the stage. Taking the journal empties it,
 * so an expectation covers only what happened since the previous take.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Journal {
    std::vector<std::string> lines;
};

std::vector<std::string> takeJournal() {
    return std::exchange(world().state<Journal>().lines, {});
}

struct Probe : Component {
    void note(const char* what) const { world().state<Journal>().lines.push_back(cat(node().name, ' ', what)); }
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

struct Owner : Probe {
    // The part switched off here, while the tree is still being built, never adds a line to the
    // journal in either test that uses this component.
    void build(Node& root) override {
        root.addChild("part").add<Probe>();
        root.addChild("hidden").add<Probe>().setActive(false);
        note("built");
    }
};

const SceneRegistration twoProbes("TwoProbes", [](Node& root) {
    root.addChild("a").add<Probe>();
    root.addChild("b").add<Probe>();
});

using LifeCycle = EngineTest;

TEST_F(LifeCycle, ATemplateIsBuiltWholeBeforeAnyOfItWakes) {
    Node& node = scene().addChild("owner");
    node.add<Owner>();
    EXPECT_THAT(takeJournal(), ElementsAre("owner built", "owner awake", "owner enable", "part awake", "part enable"));

    // Switched off before its first step, the owner has not started yet; its start comes only in
    // the first step after it is active again.
    node.setActive(false);
    step();
    EXPECT_THAT(takeJournal(), ElementsAre("owner disable", "part disable"));

    node.setActive(true);
    // Disabled on its own before the step, the part gets neither start nor update, though its node
    // is active.
    node.find("part")->get<Probe>()->setEnabled(false);
    step(2);
    EXPECT_THAT(takeJournal(), ElementsAre("owner enable", "part enable", "part disable", "owner start", "owner update",
                                           "owner update"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndStaleHandlesStayAbsent) {
    const Ref<Owner> owner = scene().addChild("owner").add<Owner>();
    step();
    owner->node().destroy();
    EXPECT_TRUE(owner);
    // Drops the lines of the first step, so the next expectation shows that a node marked for
    // destruction still gets one last update.
    takeJournal();
    step();
    EXPECT_THAT(takeJournal(), ElementsAre("owner update", "part update", "owner disable", "part disable",
                                           "owner destroy", "part destroy"));

    // Should a new node take over the destroyed one's storage, the old handle must still not lead
    // to it.
    for (int i = 0; i < 10; ++i) scene().addChild("tenant").add<Probe>();
    EXPECT_FALSE(owner);
    EXPECT_THROW(owner->note("ghost"), std::logic_error);
}

TEST_F(LifeCycle, AFailingCallbackIsReportedOnceAndTheOthersGoOn) {
    struct Faulty : Component {
        // Never set, so following it in update throws, as the test above expects of an absent
        // handle.
        Ref<Node> absent;
        void update() override { absent->setActive(true); }
    };
    scene().addChild("faulty").add<Faulty>();
    scene().addChild("sound").add<Probe>();
    step(3);
    EXPECT_EQ(std::ranges::count(takeJournal(), "sound update"), 3);
    // A single matcher allows exactly one report from the three steps.
    EXPECT_THAT(stage.takeProblems(), ElementsAre(HasSubstr("update of Faulty at Empty/faulty")));
}

TEST_F(LifeCycle, AHeldBackSceneReplacesAllButTheSurvivorsWhenAllowed) {
    const Ref<Node> doomed = scene().addChild("doomed");
    const Ref<Node> survivor = scene().addChild("survivor");
    stage.scenes().markSurviving(*survivor);
    stage.time().scale = 4;

    const auto load = stage.scenes().load("TwoProbes");
    load->allowActivation = false;
    // Loading stops at 0.9 until activation is allowed, and no probe of the new scene wakes before
    // then.
    step(3);
    EXPECT_EQ(load->progress, 0.9F);
    EXPECT_THAT(takeJournal(), IsEmpty());

    load->allowActivation = true;
    step();
    EXPECT_THAT(takeJournal(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start",
                                           "a update", "b update"));
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(survivor);
    EXPECT_EQ(stage.scenes().activeName(), "TwoProbes");
    EXPECT_EQ(stage.time().scale, 4);
}

TEST_F(LifeCycle, FindingByNameSkipsInactiveNodesAndGoesInCreationOrder) {
    Node& folder = scene().addChild("folder");
    Node& first = scene().addChild("twin");
    // The folder is older than the first twin but its child is younger, so a walk down the tree
    // would meet this one first.
    Node& second = folder.addChild("twin");
    EXPECT_EQ(stage.findByName("twin"), &first);
    first.setActive(false);
    EXPECT_EQ(stage.findByName("twin"), &second);
    folder.setActive(false);
    EXPECT_EQ(stage.findByName("twin"), nullptr);
}

}  // namespace
}  // namespace engine
