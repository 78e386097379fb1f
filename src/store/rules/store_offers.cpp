/*
 * Finds which novice gift is on offer and how long it has left, from the fields saved for each
 * gift, and works out the gold that an exchange pays.
 */
#include "store/rules/store_offers.h"

#include <algorithm>

#include "frame/rules/date_time.h"
#include "frame/rules/numeric.h"
#include "home/rules/progress.h"

namespace game {
namespace {

constexpr double noviceOfferSeconds = 86400;

struct NoviceGift {
    IntField& showed;
    TextField& startTime;
    IntField& finish;
};

// The members are references, so a write through them changes the settings themselves. A number
// outside 0 to 2 makes `at` throw.
NoviceGift noviceGift(int gift) {
    QVRSettingData& stored = settings();
    return std::array<NoviceGift, 3>{
        {{stored.NoviceGift1Showed, stored.NoviceGift1StartTTime, stored.NoviceGift1Finish},
         {stored.NoviceGift2Showed, stored.NoviceGift2StartTTime, stored.NoviceGift2Finish},
         {stored.NoviceGift3Showed, stored.NoviceGift3StartTTime, stored.NoviceGift3Finish}}}
        .at(gift);
}

}  // namespace

IntField& noviceGiftFinish(int gift) {
    return noviceGift(gift).finish;
}

std::optional<int> openNoviceGift() {
    for (int gift = 0; gift < std::ssize(noviceGiftGold); ++gift) {
        if (noviceGift(gift).finish == 0 && noviceGift(gift).showed == 1) return gift;
    }
    return std::nullopt;
}

// Falls below zero once a day has passed: 90000 seconds after the start it gives -3600.
float noviceGiftSecondsLeft(int gift) {
    const TimeSpan open = DateTime::now() - DateTime::parseMoment(noviceGift(gift).startTime);
    return static_cast<float>(noviceOfferSeconds - open.totalSeconds());
}

// With a gold bonus of 20 and a coin ratio of 2, an amount of 50,000 becomes 60,000 and then
// 120,000.
Number goldForGems(const Exchange& exchange) {
    const float bonus = 1 + static_cast<float>(SDDataManager::getGoldPerc()) / 100;
    const auto gold = static_cast<long long>(roundHalfEven(bonus * static_cast<float>(exchange.amount)));
    return Number(std::to_string(std::max(gold, 0LL) * SDDataManager::getDoubleCoinRatio()));
}

}  // namespace game
