#include <gmock/gmock.h>

#include <filesystem>

#include "load/callers.h"

namespace {

using namespace std::chrono_literals;
using load::Hostility;

std::string described(const load::Timing& timing) {
    std::string text = std::to_string(timing.times.size()) + " in a median " +
                       std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(timing.median()).count()) +
                       " µs:";
    for (const auto& [status, count] : timing.statuses)
        text += " " + std::to_string(count) + " x " + std::to_string(status);
    return text;
}

// The services alone, as `./run services` runs them, under a limit of 256 descriptors, which the callers press on from
// a process of their own.
load::ServedAlone servicesAlone() {
    load::raiseDescriptorLimit();
    // The services sync every save to the disk before they answer it, and on a disk that the rest of the machine has
    // just written much to, as the whole suite does before these tests, one sync alone waited past 100 ms. Their data
    // is kept in memory here, so that only what the callers do is measured.
    std::error_code absent;
    const std::filesystem::path memory = "/dev/shm";
    return {(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quillmarch").string(), 256,
            std::filesystem::is_directory(memory, absent) ? memory : std::filesystem::path()};
}

TEST(HostileCallers, HoldUpNoGoodCallerAndAreEachCutOffByTheirDeadline) {
    const load::ServedAlone services = servicesAlone();
    // Each case runs past the deadline of its callers, to see them cut off: two seconds to send a request, five to take
    // an answer in. A connection is held from the moment it is made, while the system keeps it too, and a reader's from
    // the moment its answer begins to come. The readers' object is smaller than the figures' 15 MiB, since building
    // six answers of 15 MiB takes the sanitised services long, but larger than the sockets hold.
    struct Case {
        load::Scenario scenario;
        load::Clock::duration runs;
        load::Clock::duration deadline;
    };
    for (const auto& [scenario, runs, deadline] : {
             Case{{"idle callers who come back when cut off", Hostility::Idle, 1000}, 3s, 2s},
             Case{{"callers who send a line a second", Hostility::Trickle, 1000}, 3s, 2s},
             Case{{"heads of 16 MiB bodies without the key", Hostility::Heads, 4}, 3500ms, 2s},
             Case{{"callers who take in none of an 8 MiB answer", Hostility::Readers, 6, 8 << 20}, 6s, 5s},
         }) {
        SCOPED_TRACE(scenario.name);
        const load::Figures figures = load::run(services.target(), scenario, runs, 500ms);
        for (const load::Timing* timing : {&figures.timePage, &figures.save, &figures.largeSave}) {
            EXPECT_TRUE(timing->allFine()) << described(*timing);
        }
        EXPECT_LT(figures.timePage.worst(), 100ms) << described(figures.timePage);
        EXPECT_LT(figures.save.worst(), 100ms) << described(figures.save);
        EXPECT_LT(figures.largeSave.worst(), 250ms) << described(figures.largeSave);
        EXPECT_GE(figures.hostileConnections, scenario.callers);
        // All at once, as this process has the descriptors for them; heads come a few at a time and go at once.
        if (scenario.hostility != Hostility::Heads) EXPECT_GE(figures.mostAtOnce, scenario.callers);
        EXPECT_GT(figures.cutOff, 0U);
        EXPECT_LT(figures.longestHeld, deadline + 300ms) << figures.longestHeldEnd;
    }
}

// Callers who are owed an answer, more of them than the services can hold at once or with more than the room for
// bodies, and callers who ask for large objects and leave before their answers are in.
TEST(HostileCallers, WhoAreOwedAnAnswerAreEachAnsweredAndThoseWhoLeaveHoldUpNoSave) {
    struct Case {
        load::Scenario scenario;
        load::Clock::duration runs;
    };
    for (const auto& [scenario, runs] : {
             Case{{"whole keyed saves, 600 at once", Hostility::Saves, 600, 0}, 1s},
             Case{{"keyed saves of 12 MiB, six at once", Hostility::Saves, 6, 12 << 20}, 1s},
             Case{{"keyed callers who leave 0.3 s after asking for a 2 MiB object", Hostility::Leavers, 6, 2 << 20},
                  3s},
         }) {
        SCOPED_TRACE(scenario.name);
        // Services of their own for each, so that no case finds the large objects of another.
        const load::ServedAlone services = servicesAlone();
        const load::Figures figures = load::run(services.target(), scenario, runs, 300ms);
        for (const load::Timing* timing : {&figures.timePage, &figures.save, &figures.largeSave}) {
            EXPECT_TRUE(timing->allFine()) << described(*timing);
        }
        if (scenario.hostility == Hostility::Leavers) {
            EXPECT_LT(figures.save.worst(), 250ms) << described(figures.save);
            EXPECT_LT(figures.largeSave.worst(), 250ms) << described(figures.largeSave);
        } else {
            EXPECT_TRUE(figures.crowd.allFine()) << described(figures.crowd);
            EXPECT_GE(figures.crowd.times.size(), scenario.callers);
        }
    }
}

// Callers who ask much of the services' data, each on a thread of its own, without waiting between requests: those
// who open more orders for one user than one may have, which anyone may without the key, and list them all; and keyed
// callers who query objects among many, which together are far larger than any one of them.
TEST(HostileCallers, WhoAskMuchOfTheDataHoldUpNoKeyedSaveOrQuery) {
    const load::ServedAlone services = servicesAlone();
    constexpr std::size_t mostOrders = 10'000;
    for (const load::Scenario& scenario : {
             load::Scenario{"orders listed from eight threads", Hostility::Orders, 8, 0, mostOrders + 200},
             load::Scenario{"queries from eight threads among 3,000 objects of 20 KiB", Hostility::Queries, 8, 20 << 10,
                            3000},
         }) {
        SCOPED_TRACE(scenario.name);
        const load::Figures figures = load::run(services.target(), scenario, 3s, 500ms);
        for (const load::Timing* timing : {&figures.timePage, &figures.save, &figures.largeSave, &figures.heavy}) {
            EXPECT_TRUE(timing->allFine()) << described(*timing);
        }
        EXPECT_LT(figures.timePage.worst(), 100ms) << described(figures.timePage);
        EXPECT_LT(figures.save.worst(), 250ms) << described(figures.save);
        EXPECT_LT(figures.largeSave.worst(), 250ms) << described(figures.largeSave);
        if (scenario.hostility == Hostility::Orders) {
            // The orders past the most that one may have are refused, and the rest kept.
            EXPECT_EQ(figures.stored.statuses, (std::map<int, int>{{200, mostOrders}, {409, 200}}));
        } else {
            EXPECT_TRUE(figures.stored.allFine()) << described(figures.stored);
            EXPECT_TRUE(figures.query.allFine()) << described(figures.query);
            EXPECT_LT(figures.query.worst(), 50ms) << described(figures.query);
        }
    }
}

}  // namespace
