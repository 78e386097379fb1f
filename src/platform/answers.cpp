/*
 * Queues answers from any thread and runs them where deliver is called. push fills incoming_ under
 * the mutex; deliver moves that to waiting_ and runs each entry that answerTo can resolve, leaving
 * the others for a later round. waiting_, receivers_ and jobs_ are used without the lock, so
 * deliver, listen and await must share one thread.
 */
#include "platform/answers.h"

#include <algorithm>
#include <future>
#include <iterator>
#include <utility>

namespace platform {

struct Answers::Receiver {
    std::string name;
    Methods methods;
};

struct Answers::Job {
    std::future<void> done;  // waits for its thread when destroyed
};

Answers::Answers(Pace pace) : pace_(pace) {}

Answers::~Answers() {
    // Waits while mutex_ and incoming_ still exist, because a job that is ending still posts its
    // answer.
    jobs_.clear();
}

void Answers::push(Entry entry) {
    const std::scoped_lock lock(mutex_);
    incoming_.push_back(std::move(entry));
}

void Answers::post(Answer answer) {
    // An empty answer is dropped, since an entry without one would be taken for a named message.
    if (answer) push({std::move(answer), {}, {}, {}});
}

void Answers::send(std::string receiver, std::string method, std::string argument) {
    push({nullptr, std::move(receiver), std::move(method), std::move(argument)});
}

void Answers::await(std::function<Answer()> work) {
    // The work runs at once on the calling thread, but its answer still waits for the next
    // delivery.
    if (pace_ == Pace::Lockstep) return post(work());
    // Only finished jobs are dropped, because destroying the future of a running one would block
    // until it ends.
    std::erase_if(
        jobs_, [](const Job& job) { return job.done.wait_for(std::chrono::seconds{0}) == std::future_status::ready; });
    jobs_.push_back({std::async(std::launch::async, [this, work = std::move(work)] { post(work()); })});
}

Answers::Listener Answers::listen(std::string receiver, Methods methods) {
    std::erase_if(receivers_, [](const auto& known) { return known.expired(); });
    auto listener = std::make_shared<const Receiver>(Receiver{std::move(receiver), std::move(methods)});
    // Inserted at the front, so that the search in answerTo meets the newest receiver first.
    receivers_.insert(receivers_.begin(), listener);
    return listener;
}

Answers::Answer Answers::answerTo(const Entry& entry) const {
    if (entry.answer) return entry.answer;
    for (const auto& known : receivers_) {
        const auto receiver = known.lock();
        if (!receiver || receiver->name != entry.receiver) continue;
        const auto method = receiver->methods.find(entry.method);
        // A receiver of the right name that lacks the method does not end the search; an older one
        // may have it.
        if (method != receiver->methods.end()) return std::bind_front(method->second, entry.argument);
    }
    return nullptr;
}

void Answers::deliver(const std::function<void(const Answer&)>& run) {
    {
        const std::scoped_lock lock(mutex_);
        std::ranges::move(incoming_, std::back_inserter(waiting_));
        incoming_.clear();
    }
    for (auto entry = waiting_.begin(); entry != waiting_.end();) {
        if (const Answer answer = answerTo(*entry)) {
            // Erased before it runs, so an answer that throws is not delivered twice. Whatever the
            // answer queues goes to incoming_, which leaves this iterator valid.
            entry = waiting_.erase(entry);
            run(answer);
        } else {
            ++entry;
        }
    }
}

void Answers::deliver() {
    deliver([](const Answer& answer) { answer(); });
}

}  // namespace platform
