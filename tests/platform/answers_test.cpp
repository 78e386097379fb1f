/*
 * Checks the queue that carries messages and finished work to the main thread. Whatever is sent,
 * posted or awaited runs only inside deliver, and a message is kept until someone listens under
 * its receiver's name.
 */
#include "platform/answers.h"

#include <gtest/gtest.h>

#include <semaphore>
#include <thread>

namespace platform {
namespace {

TEST(Answers, AMessageWaitsForItsReceiverWithoutHoldingUpOthers) {
    Answers answers;
    std::string heard;
    const auto hear = [&](const std::string& text) { heard += text; };
    answers.send("Shop", "Paid", "a");
    answers.post([&] { heard += "-"; });
    answers.send("Shop", "Paid", "b");
    const auto other = answers.listen("Ads", {{"Paid", hear}});
    // The posted work overtakes the two held messages, which later arrive in order and only once.
    answers.deliver();
    EXPECT_EQ(heard, "-");

    auto shop = answers.listen("Shop", {{"Paid", hear}});
    answers.deliver();
    answers.deliver();
    EXPECT_EQ(heard, "-ab");

    shop.reset();
    answers.send("Shop", "Paid", "c");
    answers.deliver();
    EXPECT_EQ(heard, "-ab");
}

// Leaving inside the method holds back the second message, and work posted there waits for the
// next deliver: 1 call, then 1 + 10 = 11.
TEST(Answers, AReceiverMayLeaveAndSendFromInsideItsOwnMethod) {
    Answers answers;
    int calls = 0;
    Answers::Listener shop;
    const auto leave = [&](const std::string&) {
        shop.reset();
        answers.post([&] { calls += 10; });
        ++calls;
    };
    shop = answers.listen("Shop", {{"Paid", leave}});
    answers.send("Shop", "Paid");
    answers.send("Shop", "Paid");
    answers.deliver();
    EXPECT_EQ(calls, 1);
    answers.deliver();
    EXPECT_EQ(calls, 11);
}

TEST(Answers, BackgroundWorkAnswersOnTheMainThread) {
    std::binary_semaphore mayFinish(0);
    std::thread::id answeredOn;
    Answers answers(Answers::Pace::Background);
    answers.await([&]() -> Answers::Answer {
        mayFinish.acquire();
        return [&] { answeredOn = std::this_thread::get_id(); };
    });
    mayFinish.release();
    // No lock is needed, as the answer is written by deliver on this same thread.
    while (answeredOn == std::thread::id{}) {
        answers.deliver();
        std::this_thread::yield();
    }
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace platform
