// Callers who ask much of the server's data rather than of its connections: many orders of one user, listed again and
// again, and many large objects, queried again and again.

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "load/callers.h"

namespace load {
namespace {

using nlohmann::json;

constexpr const char* ordersUser = "load-orders";
/// One of the partner's product codes, a gem pack.
constexpr const char* orderedProduct = "1415";

std::string storedName(std::size_t index) {
    return "load-query-" + std::to_string(index);
}

std::string queryOf(std::size_t index) {
    return json{{"class", "gameData"}, {"field", "userName"}, {"value", storedName(index)}}.dump();
}

/// An order as the game opens one.
std::string orderForm(const std::string& product, const std::string& user) {
    return "{productID:" + product + ";channelD:1;appID:1;money:600;userID:" + user + ";}";
}

void add(Timing& into, const Timing& from) {
    into.times.insert(into.times.end(), from.times.begin(), from.times.end());
    for (const auto& [status, count] : from.statuses) into.statuses[status] += count;
}

void count(Timing& timing, const Answer& answer) {
    timing.times.push_back(answer.took);
    ++timing.statuses[answer.status];
}

}  // namespace

struct HeavyCallers::Threads {
    const Target target;
    const Scenario scenario;
    std::atomic<bool> done = false;
    std::mutex mutex;
    Timing stored;
    Timing heavy;
    std::vector<std::thread> running;

    /// Runs `step` on each of the scenario's callers, each with its own index from 0 and a timing of its own, which
    /// goes into `into` once they have all ended.
    template <class Step>
    void onEveryCaller(Timing& into, Step step) {
        std::vector<std::thread> callers;
        for (std::size_t caller = 0; caller < scenario.callers; ++caller) {
            callers.emplace_back([this, &into, step, caller] {
                Timing own;
                step(caller, own);
                const std::scoped_lock lock(mutex);
                add(into, own);
            });
        }
        for (std::thread& caller : callers) caller.join();
    }

    void store() {
        std::atomic<std::size_t> next = 0;
        const std::string data(scenario.hostility == Hostility::Queries ? scenario.objectSize : 0, 'A');
        onEveryCaller(stored, [&](std::size_t, Timing& own) {
            for (std::size_t index = next++; index < scenario.stored; index = next++) {
                if (scenario.hostility == Hostility::Orders) {
                    count(own, ask(target, "/tamberluxstudio/pay/getOrderIDByTime",
                                   orderForm(orderedProduct, ordersUser), false));
                } else {
                    const json body{{"class", "gameData"},
                                    {"fields", {{"userName", storedName(index)}, {"QVRData", data}}}};
                    count(own, ask(target, "/backend/save", body.dump(), true, std::chrono::seconds(60)));
                }
            }
        });
    }

    void askUntilDone(std::size_t caller, Timing& own) const {
        std::mt19937 random(static_cast<std::mt19937::result_type>(caller));
        std::uniform_int_distribution<std::size_t> any(0, std::max<std::size_t>(scenario.stored, 1) - 1);
        while (!done) {
            if (scenario.hostility == Hostility::Orders) {
                count(own, ask(target, "/tamberluxstudio/tamberlux/getAllOrder",
                               std::string("{userID:") + ordersUser + ";}", false));
            } else {
                count(own, ask(target, "/backend/query", queryOf(any(random)), true));
            }
        }
    }
};

bool isHeavy(Hostility hostility) {
    return hostility == Hostility::Orders || hostility == Hostility::Queries;
}

HeavyCallers::HeavyCallers(const Target& target, const Scenario& scenario)
    : threads_(new Threads{.target = target, .scenario = scenario}) {
    threads_->store();
    threads_->running.emplace_back([threads = threads_.get()] {
        threads->onEveryCaller(threads->heavy,
                               [threads](std::size_t caller, Timing& own) { threads->askUntilDone(caller, own); });
    });
}

HeavyCallers::~HeavyCallers() {
    threads_->done = true;
    for (std::thread& thread : threads_->running) thread.join();
}

std::string HeavyCallers::goodQuery() const {
    if (threads_->scenario.hostility != Hostility::Queries || threads_->scenario.stored == 0) return {};
    return queryOf(threads_->scenario.stored / 2);
}

void HeavyCallers::stop(Figures& figures) {
    threads_->done = true;
    for (std::thread& thread : threads_->running) thread.join();
    threads_->running.clear();
    figures.stored = threads_->stored;
    figures.heavy = threads_->heavy;
    figures.hostileConnections = figures.stored.times.size() + figures.heavy.times.size();
}

}  // namespace load
