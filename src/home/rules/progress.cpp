/*
 * Reads and writes the floor records, and works out the amplified party bonuses and the
 * double-gold factor. `passLevel` picks the saved record by the current `gameType`, so the same
 * call can reach a different record once the kind of run changes.
 */
#include "home/rules/progress.h"

#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"

namespace game::SDDataManager {
namespace {

using SDConstants::GameType;

constexpr int doubleGoldSeconds = 86'400;
constexpr int doubleGoldSecondsForAds = 600;

GameType gameType() {
    return SDGameManager::Instance().gameType;
}

IntField& passLevel() {
    switch (gameType()) {
        case GameType::Hut: return player().maxHutPassLevel;
        case GameType::Mountain: return player().maxMountainPassLv;
        default: return player().maxPassLevel;
    }
}

}  // namespace

void SetNewBestLevel(int val) {
    if (gameType() == GameType::Normal && val > player().newBestLevel) player().newBestLevel = val;
}

int GetMaxPassLevel() {
    return passLevel();
}

void SetMaxPassLevel(int val) {
    // The value is stored as given, even when it is lower than the record.
    if (gameType() != GameType::DimensionBoss) passLevel() = val;
}

int amplifiedPerc(int origin) {
    // Multiplying first keeps the fraction until the end: 15 with an amplifier of 50 gives 2250 /
    // 100, cut to 22.
    return origin * (getAllBuffPerc() + 100) / 100;
}

int getDoubleCoinRatio() {
    if (settings().doubleCoinState != 1) return 1;
    const bool adsOnly = SDGameManager::Instance().channelType == SDConstants::ChannelType::ADSONLY;
    const TimeSpan elapsed = DateTime::now() - DateTime::parseMoment(settings().doubleCoinStartTime);
    if (elapsed.totalSeconds() < (adsOnly ? doubleGoldSecondsForAds : doubleGoldSeconds)) return 2;
    // Clearing the state lets later calls return at the first check, without parsing the start
    // time.
    settings().doubleCoinState = 0;
    return 1;
}

}  // namespace game::SDDataManager
