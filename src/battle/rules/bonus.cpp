/*
 * Draws what a chest holds for a given floor, finds its picture and pays it out. A base bonus is
 * always drawn in full first, and createRandomBonus may then replace it with gems or the fast
 * speed. Both have a daily limit kept in the settings, but they are counted at different moments:
 * the fast speed when it is drawn, the gems when addBonus pays them.
 */
#include "battle/rules/bonus.h"

#include <algorithm>
#include <array>

#include "battle/rules/floor_draws.h"
#include "data/rules/data_manager.h"
#include "data/rules/player_time.h"
#include "forge/rules/items.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "home/rules/currencies.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/base_stats.h"

namespace game::battle {

using SDConstants::BonusType;

namespace {

constexpr int floorsPerItemLevel = 20;
constexpr int topEquipLevel = 10;
constexpr int topPotionLevel = 5;

constexpr int gemPercent = 40;
constexpr int gemsPerChest = 10;
constexpr int gemChestsPerDay = 5;
constexpr int fastSpeedPercent = 20;

using RarityOdds = std::array<float, 5>;
// Both end floors belong to the tier. The odds run from the lowest rarity up and add up to 1.
struct RarityTier {
    int firstFloor;
    int lastFloor;
    RarityOdds odds;
};
constexpr RarityOdds lowestOdds{0.6F, 0.36F, 0.04F, 0, 0};
constexpr std::array rarityTiers{
    RarityTier{102, 200, {0.21F, 0.4F, 0.36F, 0.03F, 0}},
    RarityTier{202, 300, {0.21F, 0.4F, 0.36F, 0.03F, 0}},
    RarityTier{302, 400, {0, 0.21F, 0.4F, 0.36F, 0.03F}},
    RarityTier{402, 500, {0, 0, 0.6F, 0.36F, 0.04F}},
};

// A floor outside the tiers keeps lowestOdds: floor 50 passes 0.6 for the first rarity. Floor 350
// passes 0 for the first and 0.4 for the third.
int drawRarity(int floor) {
    RarityOdds odds = lowestOdds;
    for (const RarityTier& tier : rarityTiers) {
        if (floor >= tier.firstFloor && floor <= tier.lastFloor) odds = tier.odds;
    }
    return SDDataManager::getRandomRarityByProb(odds[0], odds[1], odds[2], odds[3], odds[4]);
}

// Gold, gems and the fast speed have no table and would get the handheld one, so callers must sort
// them out first.
Table tableOf(BonusType type) {
    if (type == BonusType::Potion) return SDDataManager::ReadFromCSV("potion");
    if (type == BonusType::Stone) return SDDataManager::ReadFromCSV("stone");
    return SDDataManager::ReadFromCSV(type == BonusType::Armor ? "armor" : "handheld");
}

int getEquipGoodId(BonusType type, int level, int rarity) {
    std::vector<int> ids;
    for (const Row& row : tableOf(type)) {
        if (row.integer("rarity") == rarity && row.integer("level") == level) ids.push_back(row.integer("id"));
    }
    // The placeholder is a row of the table like the others, so it is taken out before the draw.
    std::erase(ids, placeholderItemId);
    return drawFrom(ids);
}

int getEquipType(BonusType type, int id) {
    const std::string word = tableOf(type).findById(id)["type"];
    if (type == BonusType::Armor) return SDDataManager::getArmorTypeByString(word);
    if (type == BonusType::Handheld) return SDDataManager::getHandheldTypeByString(word);
    return SDDataManager::getStoneTypeByString(word);
}

// Works like getEquipGoodId without a rarity, and also leaves out the potions that
// showPermanetPotion turns down.
int getPotionGoodId(int level) {
    std::vector<int> ids;
    for (const Row& row : tableOf(BonusType::Potion)) {
        if (row.integer("level") == level && SDDataManager::showPermanetPotion(row["id"])) {
            ids.push_back(row.integer("id"));
        }
    }
    std::erase(ids, placeholderPotionId);
    return drawFrom(ids);
}

Bonus drawBaseBonus(int floor) {
    Bonus bonus{.type = GetBonusType()};
    if (bonus.type == BonusType::Gold) {
        const auto height = static_cast<float>(floor);
        // Gold grows with the square of the floor: about 8000 to 12000 on floor 100. The cast
        // drops the fraction before the amount becomes text for Number.
        bonus.amount = Number(cat(static_cast<long long>(world().random().range(0.8F, 1.2F) * height * height)));
    } else if (bonus.type == BonusType::Potion) {
        // The division rounds down, so floor 10 gives 0 and is raised to 1, while floor 130 gives
        // 6 and is held at 5.
        bonus.bonusLv = std::clamp(floor / floorsPerItemLevel, 1, topPotionLevel);
        bonus.id = getPotionGoodId(bonus.bonusLv);
        bonus.canUseInGame = tableOf(bonus.type).findById(bonus.id).integer("canUseInGame") == 1;
    } else {
        // Floor 45 gives level 2, and from floor 200 on the level stays at 10.
        bonus.bonusLv = std::clamp(floor / floorsPerItemLevel, 1, topEquipLevel);
        bonus.id = getEquipGoodId(bonus.type, bonus.bonusLv, drawRarity(floor));
        bonus.equipType = getEquipType(bonus.type, bonus.id);
    }
    return bonus;
}

// Asking also starts the new day: on the first call of a day the count goes back to 0 and the date
// is stored.
bool gemsLeftToday() {
    if (settings().lastGetGem10Time != todayText()) {
        settings().getLevelGemNum = 0;
        settings().lastGetGem10Time = todayText();
    }
    return settings().getLevelGemNum < gemChestsPerDay;
}

// The date is stored only after every refusal, so a holder of the month card or a player with
// isSpeed3ModeEnabled set does not use up the day's turn.
bool takeTodaysFastSpeed() {
    if (SDDataManager::GetVIPMonthCardState()) return false;
    if (settings().lastBonusSpeed5Time.empty()) settings().lastBonusSpeed5Time = DateTime::neverDay;
    if (settings().lastBonusSpeed5Time == todayText() || gameManager().isSpeed3ModeEnabled) return false;
    settings().lastBonusSpeed5Time = todayText();
    return true;
}

}  // namespace

Bonus createRandomBonus(int floor) {
    Bonus bonus = drawBaseBonus(floor);
    // Gems take 40 rolls in 100, and the fast speed 20 in 100 of the other 60, so 12 in all. Once
    // the day's gems are gone, a gem roll leaves the base bonus and does not try the speed. The
    // speed's roll must come before takeTodaysFastSpeed, which spends the turn.
    if (rollPercent(gemPercent)) {
        if (gemsLeftToday()) bonus = {.type = BonusType::Gem, .amount = gemsPerChest};
    } else if (rollPercent(fastSpeedPercent) && takeTodaysFastSpeed()) {
        bonus = {.type = BonusType::SpeedX5};
    }
    return bonus;
}

BonusType GetBonusType() {
    // One entry for each lot, 102 in all, so the counts are weights and not percentages. Gold has
    // 40 of them, or 56 when the armor bag is full, since the lots of a full bag turn into gold.
    std::vector<BonusType> lots;
    const auto add = [&lots](int count, BonusType type, bool bagIsFull) {
        lots.insert(lots.end(), count, bagIsFull ? BonusType::Gold : type);
    };
    add(40, BonusType::Gold, false);
    add(16, BonusType::Armor, SDDataManager::checkArmorUnequipedUpToMaxNum(false));
    add(16, BonusType::Handheld, SDDataManager::checkHandheldUnequipedUpToMaxNum(false));
    add(10, BonusType::Stone, SDDataManager::checkStoneUnequipedUpToMaxNum(false));
    add(20, BonusType::Potion, SDDataManager::checkPotionUpToMaxNum(false));
    return drawFrom(lots);
}

std::string getImageName(const Bonus& bonus) {
    if (bonus.type == BonusType::Gold) return "Sprites/ShareImage/Gold";
    if (bonus.type == BonusType::Gem) return "Sprites/ShareImage/diamond";
    if (bonus.type == BonusType::SpeedX5) return "Sprites/ShareImage/sudduX3";
    // Armor, handhelds and stones share one picture folder, though each kind has its own table.
    const char* folder = bonus.type == BonusType::Potion ? "Sprites/PotionImage/" : "Sprites/EquipImage/";
    return folder + tableOf(bonus.type).findById(bonus.id)["image"];
}

void addBonus(const Bonus& bonus) {
    switch (bonus.type) {
        case BonusType::Armor: return SDDataManager::addArmor(bonus.id, bonus.bonusLv, 0, bonus.equipType, 1);
        case BonusType::Handheld: return SDDataManager::addHandheld(bonus.id, bonus.bonusLv, 0, bonus.equipType, 1);
        case BonusType::Stone: return SDDataManager::addStone(bonus.id, bonus.bonusLv, 0, bonus.equipType, 1);
        case BonusType::Potion: return SDDataManager::addPotion(bonus.id, bonus.canUseInGame, 1);
        case BonusType::Gold: return SDDataManager::AddCoin(bonus.amount);
        case BonusType::Gem:
            SDDataManager::ChangeGem(Number::ConvertNumberToInt(bonus.amount));
            // Counts chests and not gems, to match gemChestsPerDay: five chests of 10 gems make
            // the day's 50.
            ++settings().getLevelGemNum;
            return;
        case BonusType::SpeedX5: return;
    }
}

}  // namespace game::battle
