/*
 * Finds a job's saved record by its key and settles the gold earned since its stored start time.
 * `settleJob` turns the elapsed time into whole periods, moves the start by exactly those periods
 * and adds their pay to the job's own store, not to the player's coins.
 */
#include "home/rules/jobs.h"

#include <algorithm>
#include <cstdint>

#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"

namespace game::SDDataManager {
namespace {

Record<QVRJobsData> findJob(int index) {
    // Keys count from one: index 0 is `Jobs1`.
    const std::string key = "Jobs" + std::to_string(index + 1);
    return player().jobs.find([&](const Record<QVRJobsData>& job) { return job->Key == key; });
}

}  // namespace

int getJobsUnlockLv(int index) {
    const auto job = findJob(index);
    return job ? job->jobUnlockLv.get() : 0;
}

void addJobsUnlockLv(int index) {
    if (const auto job = findJob(index)) ++job->jobUnlockLv;
}

Number getJobsCurrGoldNum(int index) {
    const auto job = findJob(index);
    return job ? job->n_goldCurrNum.number() : Number::Zero;
}

void setJobsCurrGoldNum(int index, const Number& val) {
    if (const auto job = findJob(index)) job->n_goldCurrNum = val;
}

std::string getJobsStartTime(int index) {
    const auto job = findJob(index);
    return job ? job->goldAddStartTime.get() : "";
}

void setJobsStartTime(int index, std::string_view time) {
    if (const auto job = findJob(index)) job->goldAddStartTime = time;
}

int settleJob(int index, const Number& goldPerPeriod, const Number& capacity) {
    const int period = jobTerms.at(index).periodSeconds;
    const DateTime now = getMyCurrTime();
    // An empty or unreadable start counts as now: nothing is paid, and a readable start is stored
    // below.
    const DateTime start = DateTime::parse(getJobsStartTime(index), DateTime::momentFormat).value_or(now);
    const std::int64_t elapsed = (now - start).ticks / TimeSpan::ticksPerSecond;

    // After the clock was set back the count is negative: it pays nothing, and takes the start back with it.
    const std::int64_t periods = elapsed / period;
    // The unfinished rest carries over. With a period of 10 and 37 seconds elapsed, the start
    // moves by 30, three periods are paid, and the 7 seconds left over make the result 3.
    setJobsStartTime(index, start.addSeconds(static_cast<double>(periods * period)).momentText());
    const Number earned = goldPerPeriod * static_cast<float>(periods);
    setJobsCurrGoldNum(index, std::min(getJobsCurrGoldNum(index) + earned, capacity));
    // The remainder takes the sign of `elapsed`. At -3 seconds and a period of 10, the wait would
    // read 13 without the `max`; with it, it is 10.
    return period - std::max(0, static_cast<int>(elapsed % period));
}

}  // namespace game::SDDataManager
