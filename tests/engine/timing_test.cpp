/*
 * Steps a stage frame by frame to check when routines, delayed calls, tweens and shakes advance
 * and what stops them. Routines and callbacks append marks to one shared string, so its text after
 * some steps shows both what has run and in which order. A step is a sixtieth of a second of real
 * time, which the stage's time scale turns into game time.
 */
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Timing : public EngineTest {
protected:
    Routine noteAfter(Wait wait, std::string mark) {
        co_await std::move(wait);
        marks += mark;
    }

    // The mark after the action shows that a routine whose owner has just been ended still runs to
    // its next wait; the last mark appears only if it is resumed after that.
    Routine doThenWait(Action action) {
        co_await nextFrame();
        action();
        marks += "ran on,";
        co_await nextFrame();
        marks += "resumed,";
    }

    Routine nest(Routine inner) {
        co_await std::move(inner);
        marks += "outer,";
    }

    Routine follow(StepHandle other) {
        co_await other;
        marks += "followed,";
    }

    Ref<Component> addOwner() const { return scene().addChild("owner").add<Component>(); }

    Ref<Component> owner = addOwner();
    std::string marks;
};

TEST_F(Timing, StepsResumeOnTheirOwnClockInStartOrder) {
    stage.time().scale = 2;
    owner->startRoutine(noteAfter(endOfFrame(), "end,"));
    owner->startRoutine(noteAfter(realSeconds(0.1F), "real,"));
    // The inner call is evaluated first, so the awaited routine starts before its follower. At
    // scale 2 its 0.1 seconds take three frames, against six for the real ones.
    owner->startRoutine(follow(owner->startRoutine(noteAfter(seconds(0.1F), "game,"))));
    owner->startRoutine(noteAfter(nextFrame(), "next,"));
    step(2);
    EXPECT_EQ(marks, "next,end,");
    step();
    EXPECT_EQ(marks, "next,end,game,followed,");

    stage.time().scale = 0;
    owner->startRoutine(noteAfter(seconds(0.1F), "frozen,"));
    step(60);
    EXPECT_EQ(marks, "next,end,game,followed,real,");
}

TEST_F(Timing, AStepThatEndsItsOwnOwnerRunsOnlyToItsNextWait) {
    const std::vector<Action> endings{[this] { owner->node().destroy(); }, [this] { owner->setActive(false); },
                                      [this] { owner->stopAllRoutines(); },
                                      [this] {
                                          owner->setActive(false);
                                          owner->setActive(true);
                                      }};
    for (const Action& ending : endings) {
        marks.clear();
        // A new owner for each ending, since the first ending destroys the node.
        owner = addOwner();
        owner->startRoutine(nest(doThenWait(ending)));
        step(5);
        EXPECT_EQ(marks, "ran on,");
    }
}

// The throw comes before the inner mark and passes through the outer routine's wait, so neither
// adds one.
TEST_F(Timing, AnErrorInANestedStepEndsTheWholeStep) {
    const StepHandle handle = owner->startRoutine(nest(doThenWait([] { throw std::out_of_range("boom"); })));
    step(5);
    EXPECT_EQ(marks, "");
    EXPECT_FALSE(handle.running());
    EXPECT_THAT(stage.takeProblems(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Timing, DelayedCallsOutliveDeactivationButCanBeCancelled) {
    owner->callAfter(0.1F, [this] { marks += "kept,"; });
    owner->callAfter(0.1F, [this] { marks += "stopped,"; }).stop();
    owner->callAfter(1, [this] { marks += "cancelled,"; });
    owner->setActive(false);
    step(10);
    owner->cancelCalls();
    step(100);
    EXPECT_EQ(marks, "kept,");
}

TEST_F(Timing, TweensEaseOutFollowTheirClockAndDieWithTheirTarget) {
    Node& node = owner->node();
    stage.time().scale = 0;
    moveTo(node, {100, 0}, 1).realTime().onComplete([this] { marks += "done,"; });
    const Tween frozen = fadeTo(node, 0, 1).onComplete([this] { marks += "faded,"; });
    step(30);
    // Half way through, easing out has covered 1 - 0.5 * 0.5 = 0.75 of the 100.
    EXPECT_NEAR(node.position.x, 75, 0.01);
    step(30);
    EXPECT_EQ(node.position.x, 100);
    EXPECT_EQ(node.alpha, 1);

    node.destroy();
    stage.time().scale = 1;
    step(90);
    EXPECT_FALSE(frozen.running());
    EXPECT_EQ(marks, "done,");
}

// The second shake begins while the first still has the node displaced. Taking that place for the
// node's rest would leave it off by as much at the end.
TEST_F(Timing, OverlappingShakesLeaveTheNodeWhereItWas) {
    shake(owner->node(), 0.3F, 20);
    step(7);
    EXPECT_GT(owner->node().position.length(), 1);
    shake(owner->node(), 0.3F, 20);
    step(30);
    EXPECT_LT(owner->node().position.length(), 0.001);
}

}  // namespace
}  // namespace engine
