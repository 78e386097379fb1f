#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

/// The one road from the outside (host, servers, other threads) into the game. Answers are queued from any thread and
/// run on the main thread, between frames, in the order they came.
class Answers {
public:
    using Answer = std::function<void()>;
    /// A receiver's methods by name. Each takes the one text that a host message carries.
    using Methods = std::map<std::string, std::function<void(const std::string&)>>;
    /// Keeps a receiver listening. Hold it in the object that the methods call.
    using Listener = std::shared_ptr<const void>;

    enum class Pace {
        Background,  ///< slow work has a thread of its own while the frames go on
        Lockstep,    ///< slow work ends before the next frame, so that a run can be repeated exactly
    };

    explicit Answers(Pace pace = Pace::Background);
    /// Waits for the work under way, and drops every answer.
    ~Answers();

    /// Any thread. What `answer` points to may be gone by the time it runs: capture weak handles.
    void post(Answer answer);
    /// Any thread. A named message, which waits for as long as no such receiver listens for `method`.
    void send(std::string receiver, std::string method, std::string argument = {});

    /// Runs `work`, which must neither throw nor touch the game, and posts the answer that it returns.
    void await(std::function<Answer()> work);

    /// Where several listen for the same message, the newest gets it.
    [[nodiscard]] Listener listen(std::string receiver, Methods methods);

    /// Hands each answer that is due to `run`, which calls it. Answers queued meanwhile wait for the next delivery.
    void deliver(const std::function<void(const Answer&)>& run);
    void deliver();

private:
    struct Receiver;
    struct Job;
    struct Entry {
        Answer answer;  ///< empty for a named message
        std::string receiver, method, argument;
    };

    void push(Entry entry);
    Answer answerTo(const Entry& entry) const;

    const Pace pace_;
    std::mutex mutex_;
    std::deque<Entry> incoming_;  ///< guarded by mutex_
    std::deque<Entry> waiting_;
    std::vector<std::weak_ptr<const Receiver>> receivers_;
    std::vector<Job> jobs_;
};

}  // namespace platform
