/*
 * Plays the popout windows, messages, queue and tutorial spotlight through a scripted driver, and
 * checks what is on the screen and what the windows answer. The fixture opens a bare scene and
 * collects the answers in a list, so both their number and their order can be compared. The
 * spotlight tests build on it with a button to point at and a string to which callbacks add
 * letters. Windows are held by Ref, which turns false once the window is gone, and the tests read
 * it to see a window closed. Closing takes time, so a wait comes between a tap and that check.
 */
#include <gtest/gtest.h>

#include "engine/output/painter.h"
#include "engine/scene/stage.h"
#include "frame/rules/localization.h"
#include "frame/views/panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/popouts/popout_windows.h"
#include "frame/views/spotlight/popout_intro.h"
#include "playtest/driver.h"
#include "support/pictures_counted.h"

namespace game {
namespace {

using Popout = SLPopoutController;
using Answer = PopoutWindowAlertActionType;
constexpr auto asks = PopoutWindowAlertType::ConfrimOrCancel;

class PopoutTest : public testing::Test {
protected:
    // The driver is a member with an initialiser, so it is already built when this body runs and
    // can be told to change the scene.
    PopoutTest() { driver.jumpToScene("Backdrop"); }
    void TearDown() override { driver.throwIfProblems(); }

    // The callback appends rather than overwrites, so a window that answered twice would show as
    // two entries. It holds the fixture by pointer.
    PopoutCallback recorder() {
        return [this](Popout& /*window*/, Answer answer) { answers.push_back(answer); };
    }

    playtest::Driver driver{{.options = {.language = "en"}}};
    std::vector<Answer> answers;
};

// With the scale at zero, game time stands still, so the window can be gone after half a second
// only if its closing runs on real time.
TEST_F(PopoutTest, AnswersOnceAndClosesWhileTheGameStandsStill) {
    world().time().scale = 0;
    const Ref window = Popout::PurchasePopoutAds2({.type = asks, .action = recorder()});
    driver.play("expect \"Your tickets: 0\"\n expect not okayButton\n tap confirmButton2");
    // A second confirmation, by the other button, before any time is given for closing. The window
    // has answered already and must not add OnConfirm to the list.
    window->ConfirmTapped();
    driver.wait(0.5);
    EXPECT_EQ(answers, std::vector{Answer::OnConfirm2});
    EXPECT_FALSE(window);
}

TEST_F(PopoutTest, OnlyCancelClosesAWindowThatStays) {
    const Ref window = Popout::CreatePopoutAlert({.dismissAfterTapButton = false, .type = asks, .action = recorder()});
    // The wait of 0.6 s is longer than the 0.5 s in which a closing window is gone, so the tap on
    // cancel that follows proves that the window outlived its confirmation.
    driver.play("tap confirmButton\n wait 0.6\n tap cancelButton\n wait 0.5");
    EXPECT_EQ(answers, (std::vector{Answer::OnConfirm, Answer::OnCancel}));
    EXPECT_FALSE(window);
}

TEST_F(PopoutTest, AnAlertWithoutButtonsStaysByItsLengthAndAnswersNothing) {
    std::string forty;
    // Each of these characters takes three bytes in UTF-8, so the message has 40 characters but
    // 120 bytes. An alert of this kind with no message is gone about 1 s after it comes in, and
    // this one after about 3 s, which comes to 0.05 s a character.
    for (int i = 0; i < 40; ++i) forty += "骑";
    const Ref window = Popout::CreatePopoutAlert(
        {.message = forty, .type = PopoutWindowAlertType::MessageDismissWithDelay, .action = recorder()});
    // The two waits bracket the moment of leaving: still there at 2.9 s, gone by 3.1 s.
    driver.wait(2.9);
    EXPECT_TRUE(window);
    driver.wait(0.2);
    EXPECT_FALSE(window);
    EXPECT_TRUE(answers.empty());
}

TEST_F(PopoutTest, MessagesShareFourSlotsAcrossScenes) {
    const auto nextHeight = [] { return Popout::CreatePopoutMessage("").alertWindow->position.y; };
    // Four slots stand 100 units apart, and the fifth message starts again at the bottom, over the
    // first.
    for (const float height : {0, 100, 200, 300, 0}) EXPECT_EQ(nextHeight(), height);
    driver.jumpToScene("Backdrop");
    // The last message took slot 0, so the next is slot 100 although the scene is new: the count
    // of slots does not go with the scene.
    EXPECT_EQ(nextHeight(), 100);
    driver.wait(0.6);
    EXPECT_EQ(nextHeight(), 100) << "the slot is free again once the message rises";
}

TEST_F(PopoutTest, TheLongestMessagesStackWithoutTouching) {
    const Ref lower = Popout::CreatePopoutMessage(T("Inventory_Full_Rearrange"));
    const Ref upper = Popout::CreatePopoutMessage(T("GuildFull"));
    // Long enough to unfold, but short of the 0.5 s after which a message begins to leave, so both
    // are measured in place.
    driver.wait(0.3);
    const Rect below = lower->alertWindow->worldRect();
    const Rect above = upper->alertWindow->worldRect();
    // Guards the comparison below: a text of two lines uses up most of the 100 units between
    // slots, and that is the case in which neighbours could touch.
    EXPECT_GT(below.height(), 80) << "two lines";
    EXPECT_LT(below.max.y, above.min.y);
}

TEST_F(PopoutTest, AMessageThatLandsOnAnotherLeavesItAsItWas) {
    const Ref first = Popout::CreatePopoutMessage("first");
    const float alpha = first->node().alpha;
    // These take the slots 100, 200, 300 and then 0, so the last one lands on the first message.
    // No time passes in between, so a changed alpha could come only from the newcomers.
    for (int i = 0; i < 4; ++i) Popout::CreatePopoutMessage("later");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->node().alpha, alpha);
}

TEST_F(PopoutTest, ChoosesTheWindowByStyleAndEdition) {
    EXPECT_EQ(Popout::CreatePopoutAlert({.style = "con"}).node().name, "PopoutConfirmCon");
    // The style is matched with its case: "Con" is not "con" and gives the ordinary window.
    EXPECT_EQ(Popout::CreatePopoutAlert({.style = "Con"}).node().name, "PopoutConfirm");
    EXPECT_EQ(Popout::CreateDamagePopoutMessage("font2", {}, "7").messageText->text(), "-7");

    // These two settings together overrule the style that the call below asks for, as the name of
    // the window then shows.
    gameManager().DEBUG_HIDE_EQUIP = true;
    gameManager().channelType = SDConstants::ChannelType::VESKAR;
    const Popout& gift = Popout::CreateDailyNoviceGiftBuySuccessPopoutAlert(
        8, 150, "no such potion", "", {.style = "Windows/PopoutNoviceGiftPurchaseSuccessConfirmCon"});
    EXPECT_EQ(gift.node().name, "PopoutNoviceGiftPurchaseSuccessHideEquip");
    EXPECT_EQ(gift.stoneNumText->text(), "X150");
    EXPECT_EQ(Popout::PurchasePopoutAds1({}).messageText->text(), T("UseTicket_2"));

    // An unknown window must throw before anything is added, or a stray node would stay in the
    // scene.
    const int windows = world().scenes().active().childCount();
    EXPECT_THROW(instantiateWindow("Windows/Nothing"), std::invalid_argument);
    EXPECT_EQ(world().scenes().active().childCount(), windows);
}

TEST_F(PopoutTest, AQueuedWindowWaitsForItsTurn) {
    Popout& window = instantiateWindow("Windows/PopoutConfirm");
    PopoutQueue& queue = world().state<PopoutQueue>();
    // The null entry stands for a window that went while it queued. It has to be skipped, or the
    // live window behind it would never get its turn.
    queue = {.pendingPopouts = {nullptr, window}, .isShowingPopout = true};
    // 950 is the sorting order that the window takes once it is shown, so reading the order tells
    // whether its turn has come.
    window.startRoutine(window.WaitTillShow(950));
    driver.wait(0.1);
    EXPECT_NE(window.node().sortingOrder, 950);
    queue.isShowingPopout = false;
    driver.wait(0.1);
    EXPECT_EQ(window.node().sortingOrder, 950);
    EXPECT_TRUE(queue.pendingPopouts.empty());
}

// In a window, a popout waits unseen, as a panel does, until the window has counted the pictures that it asked for
// ready in a frame drawn since, or a third of a second has gone: meanwhile neither the screen is dimmed nor the window
// shown, and a tap where it lies goes nowhere. Then it unfolds as ever, and its delays count from there. With no window
// it unfolds at once.
TEST_F(PopoutTest, InAWindowAPopoutComesInOnceItsPicturesAreReady) {
    engine::PicturesAhead& ahead = world().state<engine::PicturesAhead>();
    enum Kind { Asking, SelfClosing, Message };
    struct Case {
        const char* name;
        Kind kind;
        bool window;
        /// When the window has every picture ready, if it ever has.
        double ready;
        // Seconds from its creation until it is first seen: the earlier of ready and a third of a
        // second, or 0 with no window.
        double comesIn;
    };
    // Far beyond the 1.5 s that a case is watched.
    constexpr double never = 10;
    for (const auto& [name, kind, window, ready, comesIn] : {
             Case{"asking, ready soon", Asking, true, 0.15, 0.15},
             Case{"asking, never ready", Asking, true, never, 1.0 / 3},
             Case{"self-closing, ready soon", SelfClosing, true, 0.15, 0.15},
             Case{"message, ready soon", Message, true, 0.15, 0.15},
             Case{"message, never ready", Message, true, never, 1.0 / 3},
             Case{"asking, no window", Asking, false, never, 0},
             Case{"message, no window", Message, false, never, 0},
         }) {
        engine::PicturesCounted counted(world(), window, ready);
        answers.clear();
        const Ref popout = kind == Message ? Popout::CreatePopoutMessage("")
                           : kind == SelfClosing
                               ? Popout::CreatePopoutAlert({.type = PopoutWindowAlertType::MessageDismissWithDelay})
                               : Popout::CreatePopoutAlert({.type = asks, .action = recorder()});
        // Taken now, since the popout is gone before the loop ends; the checks on body below guard
        // against that.
        const Ref body = popout->alertWindow;
        // Closing, from when it comes in: at once after the tap, 0.6 s or 0.5 s on its own, and gone 0.4 s later.
        const double gone = comesIn + (kind == Message ? 0.5 : 0.6) + 0.4;
        const double shown = world().time().real;
        double seen = -1;
        double vanished = -1;
        // The slowest case comes in at 0.33 s and is gone 1.0 s later, at 1.33 s, so 1.5 s covers
        // them all.
        while (world().time().real - shown < 1.5) {
            const double now = world().time().real - shown;
            if (seen < 0 && body && body->alpha > 0) seen = now;
            if (vanished < 0 && !popout) vanished = now;
            // The margin is a little more than one frame of 1/60 s. With no window the bound is
            // negative and these checks never run.
            if (now < comesIn - 0.02) {
                EXPECT_TRUE(popout->node().preparesPictures) << name << " at " << now;
                EXPECT_EQ(body->scale.x, 1) << name << ", its pictures asked for as it unfolds to, at " << now;
                if (popout->blackLayer) EXPECT_EQ(popout->blackLayer->color.a, 0) << name << " at " << now;
                if (kind != Message) EXPECT_EQ(engine::Stage(world().root()).hit({}), nullptr) << name << " at " << now;
            }
            // The span of 0.016 s is narrower than a frame, so one frame at most falls into it and
            // the button is tapped once. For a popout that comes in at 0.15 s, that is the frame
            // at 0.55 s.
            if (popout && kind == Asking && std::abs(now - comesIn - 0.4) < 0.008) {
                EXPECT_FALSE(popout->node().preparesPictures) << name;
                EXPECT_NEAR(body->alpha, 1, 0.01) << name;
                driver.tap({"confirmButton"});
            }
            driver.step();
            counted.count();
        }
        EXPECT_NEAR(seen, comesIn, 0.05) << name;
        if (kind == Asking) {
            EXPECT_EQ(answers, std::vector{Answer::OnConfirm}) << name;
        } else {
            EXPECT_NEAR(vanished, gone, 0.05) << name;
        }
        EXPECT_FALSE(popout) << name;
    }
    ahead.served = false;
}

class SpotlightTest : public PopoutTest {
protected:
    Action note(char event) {
        // The letter is captured by value, so every callback keeps its own.
        return [this, event] { events += event; };
    }

    std::string events;
    // The base class has changed the scene before this member is built, so the button lands in the
    // new scene.
    Ref<Node> target =
        ui::Box(world().scenes().active()).button("target", "OK", Tone::Go, note('c')).offset({100, 300});
    SLPopoutIntro& intro = panel<SLPopoutIntro>();
};

TEST_F(SpotlightTest, PlaysItsStepsInOrderAndKeepsTapsFromTheGame) {
    // The first step has no target and goes on by its button. The second finds its target when
    // needed and passes the tap on to it.
    intro.StartTut({{{.script = "SwordHint", .onWillShow = note('1'), .hasContinueButton = true},
                     {.findTarget = [this] { return target.get(); },
                      .script = "TapToGoOn",
                      .onWillShow = note('2'),
                      .onTouchedTarget = note('t'),
                      .invokeMaskedObjectEvent = true}}});
    // Tapped while the first step is up: the spotlight lies over the button, so no 'c' may be
    // noted.
    driver.tapAt(target->worldPosition());
    driver.play("tap continueButton");
    // The second step has no continue button, so a late call from the first must not carry the
    // tutorial past it.
    intro.ContinueButtonTapped();
    driver.play("expect \"Tap to continue\"\n expect maskObjectButton");
    EXPECT_EQ(events, "12");

    driver.tapAt(target->worldPosition());
    driver.wait(0.2);
    // The step's own callback comes first, then the action of the button under the mask.
    EXPECT_EQ(events, "12tc");
    EXPECT_FALSE(intro.activeSelf());
}

TEST_F(SpotlightTest, ALastStepMayStartTheNextTutorial) {
    // Starts a tutorial from inside the callback of a last step. The ending of the old one must
    // not close the new one, and the masked button's 'c' still comes before the 'n' of the new
    // step.
    const auto startNext = [this] { intro.StartTut({{{.onWillShow = note('n'), .hasContinueButton = true}}}); };
    intro.StartTut({{{.positionTransform = target, .onTouchedTarget = startNext, .invokeMaskedObjectEvent = true}}});
    driver.play("tap maskObjectButton\n tap continueButton\n expect not SLPopoutIntro");
    EXPECT_EQ(events, "cn");
}

TEST_F(SpotlightTest, AStepWhoseTargetIsMissingCanStillBeFinished) {
    // With no target there is nothing under the mask to tap, so the step must offer its continue
    // button or the player would be stuck.
    intro.StartTut({{{.script = "SwordHint", .invokeMaskedObjectEvent = true}}});
    driver.play("tap continueButton\n expect not SLPopoutIntro");
}

}  // namespace
}  // namespace game
