#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/rules/number.h"

// The six gold jobs. An index is a `SDConstants::JobsType`; one without a record reads as locked and stores nothing.
namespace game {

/// Pay and capacity are those of one level, and each level costs `unlockPrice` more than the last.
struct JobTerms {
    std::string_view titleKey;
    int periodSeconds;
    int unlockPrice;
    int goldPerPeriod;
    int capacity;
};

inline constexpr std::array<JobTerms, 6> jobTerms{{
    {"CleanForest", 10, 20, 3, 100},
    {"CollectWood", 20, 100, 15, 500},
    {"MiningStones", 50, 250, 60, 2'000},
    {"MiningMetals", 500, 2'000, 1'200, 40'000},
    {"RunHost", 2'500, 10'000, 12'000, 1'000'000},
    {"CityBussiness", 5'000, 100'000, 120'000, 3'000'000},
}};

namespace SDDataManager {

int getJobsUnlockLv(int index);
void addJobsUnlockLv(int index);
Number getJobsCurrGoldNum(int index);
void setJobsCurrGoldNum(int index, const Number& val);
std::string getJobsStartTime(int index);
void setJobsStartTime(int index, std::string_view time);

/// Pays the periods that have ended into the job's store, and gives the seconds left of the running one.
int settleJob(int index, const Number& goldPerPeriod, const Number& capacity);

}  // namespace SDDataManager
}  // namespace game
