/*
 * Reads and changes the player's balances and announces most of the changes. Gems are a plain int,
 * while the other balances are handled as `Number`: read, changed and stored back whole. Each new
 * value is written before its notification goes out, so a listener that reads the balance finds
 * the new amount. Medals post nothing, so a view that shows them has to refresh itself.
 */
#include "home/rules/currencies.h"

#include "data/rules/data_gateway.h"
#include "data/rules/store/save_files.h"
#include "engine/core/log.h"
#include "frame/rules/date_time.h"
#include "frame/rules/notification_center.h"
#include "quests/rules/achievements.h"

namespace game::SDDataManager {
namespace {

constexpr int countedGoldLimit = 1'000'000'000;

void announce(std::string_view name) {
    NotificationCenter::DefaultCenter().PostNotification(&DataGateway::Instance(), name);
}

}  // namespace

void AddCoin(const Number& val) {
    SetCoin(GetCoin() + val);
    // The limit keeps the converted amount well within an int, which ends near 2.1 billion. A
    // larger gain still reaches the balance.
    if (val < countedGoldLimit) addAchievementDataByType("earnGold", Number::ConvertNumberToInt(val));
    announce(notifications::CoinsNumberChanged);
}

void SubCoin(const Number& val) {
    SetCoin(GetCoin() - val);
    announce(notifications::CoinsNumberChanged);
}

int GetGem() {
    return player().gem;
}

void ChangeGem(int val) {
    if (val > 0) addAchievementDataByType("earnGem", val);
    if (val < 0 && DateTime::parseMoment(player().gemConsumEndTime) > DateTime::now()) {
        // Gems spent before the end time are tallied as a positive sum: with `val` at -30,
        // subtracting it adds 30.
        player().playerConsumeGemNum -= val;
    }
    player().gem += val;
    // Saving comes after both the tally and the balance have changed, so that one save holds the
    // two together.
    QVRDataManager::SaveInBackground();
    if (val == 0) return;
    logDebug("dovrel ChangeGem " + std::to_string(val));
    announce(notifications::GemsNumberChanged);
}

Number getElfStoneNum() {
    return player().n_elfStone.number();
}

void addElfStoneNum(const Number& val) {
    player().n_elfStone = getElfStoneNum() + val;
    announce(notifications::ElfStoneNumberChanged);
}

void subElfStoneNum(const Number& val) {
    player().n_elfStone = getElfStoneNum() - val;
    announce(notifications::ElfStoneNumberChanged);
}

Number getCrystalNum() {
    return player().n_crystal.number();
}

void addCrystalNum(const Number& val) {
    player().n_crystal = getCrystalNum() + val;
    announce(notifications::CrystalNumberChanged);
}

void subCrystalNum(const Number& val) {
    player().n_crystal = getCrystalNum() - val;
    announce(notifications::CrystalNumberChanged);
}

Number getMedalNum() {
    return player().n_medal.number();
}

void addMedalNum(const Number& val) {
    player().n_medal = getMedalNum() + val;
}

void subMedalNum(const Number& val) {
    player().n_medal = getMedalNum() - val;
}

}  // namespace game::SDDataManager
