/*
 * Works out what a reincarnation pays and carries out the reset that it costs. rebornReward reads
 * live progress, so it has to run before beginNextLife, which sets the floor anew and takes the
 * gold unless keepCoin is set. The reset goes from beginNextLife through resetPlayerData to
 * clearBuildings, and the player's keep flags each spare a part of it. The clearKnights functions
 * stand apart from that path: they rank the knights by power, then hand template ids to one helper
 * that strips the others and stores the shorter list.
 */
#include "home/rules/reincarnation.h"

#include <algorithm>
#include <span>

#include "battle/rules/run.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "frame/rules/notification_center.h"
#include "home/rules/buildings.h"
#include "home/rules/progress.h"
#include "knights/rules/careers.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/roster.h"
#include "quests/rules/achievements.h"

namespace game {

RebornReward rebornReward() {
    using namespace SDDataManager;
    // Floors up to this one earn nothing: floor 97 is worth 7 and floor 90 is worth 0.
    constexpr int unpaidFloors = 90;
    constexpr int mostFromGold = 100;

    const int floor = GetMaxPassLevel();
    const int knights = getStar5KnightsNum();
    const int veterans = getStar5MaxLvKnightsNum();
    const Number gold = GetCoin();
    const int castle = getMainCastleLevel();
    const int potions = getAchievementDataByType("forgePotion");
    const int equipment = getStar5EquipmentsNum();

    // Gold and crystals are divided in two steps, each of which rounds.
    RebornReward reward{.terms = {{
                            {"ElfStone_CurrLv", floor, std::max(0, floor - unpaidFloors)},
                            {"ElfStone_5StarKnightsNum", knights, knights / 2},
                            {"ElfStone_MaxLvKnightsNum", veterans, veterans},
                            {"ElfStone_GoldNum", gold, std::min<Number>(gold / 1000 / 1000, mostFromGold)},
                            {"ElfStone_GuildNum", castle, castle / 3},
                            {"ElfStone_ForgePotionNum", potions, potions / 30},
                            {"ElfStone_MaxLvEquipNum", equipment, equipment / 10},
                        }}};
    // At floorsPerChapter exactly the quotient is 0 and the multiplier 1, and each further
    // floorsPerBlock floors add one. A multiplier of 0 wipes out the whole sum, crystals included.
    reward.multiplier = std::max(0, (floor - battle::floorsPerChapter) / battle::floorsPerBlock + 1);
    for (const RebornReward::Term& term : reward.terms) reward.elfStones += term.worth;
    reward.elfStones *= static_cast<float>(reward.multiplier);
    // Taken from the product, so the multiplier counts for crystals too.
    if (getUnlockedChapter() >= 1) reward.crystals = reward.elfStones / 100 / 100;
    return reward;
}

namespace SDDataManager {
namespace {

constexpr int firstLevelExp = 1;

void giveKeepSixCastle() {
    QVRDecorationData& d = *player().decorations;
    const std::array levels{&d.WallLv,  &d.GardenLv, &d.CongressHallLv, &d.KnightResidenceLv, &d.KnightRestaurantLv,
                            &d.AltarLv, &d.StableLv, &d.UtilityRoomLv,  &d.MageHallLv};
    for (IntField* level : levels) *level = 1;
    // One point for each part just set to level 1, so 9; a part added to the list raises it by
    // itself.
    d.MainCastleExp = static_cast<int>(levels.size());
    player().league->maxKnightNum = SDConstants::maxKnightBattleNum;
}

// With four knights, order 4 reads ranking[3], while 0 and 5 give null, which the callers test.
// The ranking is fetched anew on every call, so an order may name another knight once powers
// change.
Knight knightByPower(int order) {
    const std::vector<Knight> ranking = GetHeroOwnedByFightForce();
    return order >= 1 && order <= std::ssize(ranking) ? ranking[order - 1] : nullptr;
}

std::array<TextField*, 5> potionBonusesOf(QVRHeroData& k) {
    return {&k.n_hpPotionAdd, &k.n_strPotionAdd, &k.n_defPotionAdd, &k.n_mpPotionAdd, &k.n_mgDamagePotionAdd};
}

// The link is undone on the item, through its equipId, so this has to run while the knight's slots
// still lead to the items.
void unequip(QVRHeroData& k) {
    for (auto* slot :
         {&k.equipedArmor, &k.equipedMasterHand, &k.equipedSlaveHand, &k.equipedStone1, &k.equipedStone2}) {
        if (*slot) (*slot)->equipId = 0;
    }
}

void wipe(QVRHeroData& k, bool withPotionBonuses) {
    for (IntField* field : {&k.id, &k.index, &k.lv, &k.state, &k.hashCode, &k.starNumUpgradeTimes}) *field = 0;
    k.n_exp = k.n_fightForce = "0";
    k.name = "";
    if (!withPotionBonuses) return;
    for (TextField* bonus : potionBonusesOf(k)) *bonus = "0";
}

void clearKnightsExcept(std::span<const int> ids, bool wipePotionBonuses) {
    std::vector<Knight> kept;
    for (const Knight& knight : player().heroesOwned) {
        // An id of 0 marks a wiped knight. Skipping it also keeps the zeros that clearKnights
        // passes for empty places from matching anyone.
        if (knight->id == 0) continue;
        unequip(*knight);
        if (std::ranges::count(ids, knight->id.get()) == 0) {
            wipe(*knight, wipePotionBonuses);
        } else {
            knight->n_exp = Number(firstLevelExp);
            kept.push_back(knight);
        }
    }
    // The list is replaced only after the loop, which is still walking the old one.
    player().heroesOwned = std::move(kept);
    player().Set_heroesOwned();
}

template <class List>
void clearList(List& list) {
    list.clear();
    list.writeBack();
}

}  // namespace

void resetPlayerData() {
    if (!player().keepCoin) SetCoin(0);
    NotificationCenter::DefaultCenter().PostNotification(nullptr, notifications::CoinsNumberChanged);
    if (!player().keepKnightsLv) resetKnightsToLevel1();
    clearBuildings();
    settings().RefreshEmployersOnce = 1;
}

void resetKnightsToLevel1() {
    for (const Knight& knight : player().heroesOwned) knight->n_exp = Number(firstLevelExp);
    player().Set_heroesOwned();
}

void clearBuildings() {
    QVRPlayerData& p = player();
    if (!p.keepJob) {
        p.Reset_dispatch();
        p.league->maxDispatchNum = 0;
        p.Reset_jobs();
    }
    if (!p.keepDeco) {
        p.league->maxKnightHireLevel = 0;
        lockAllCareers();
        p.Reset_decorations();
    }
    if (!p.keepForge) p.Reset_forge();
    // Targets and npcs have no keep flag, so they are reset in every life.
    p.Reset_targets();
    p.Reset_npcs();
    // Last, because Reset_decorations would undo the levels that it gives.
    if (gameManager().DEBUG_KEEP_SIX_KNIGHT) giveKeepSixCastle();
}

void beginNextLife() {
    resetPlayerData();
    // With chapter 0 unlocked the floor goes back to 1, and each unlocked chapter moves it up by
    // floorsPerInfiniteChapter.
    SetMaxPassLevel(getUnlockedChapter() * battle::floorsPerInfiniteChapter + 1);
    SetDimension(GetDimension() + 1);
    // The same two flags guard jobs and forge in clearBuildings, so a lock state and what it
    // belongs to are kept or reset together.
    if (!player().keepJob) settings().JobsLockState = 0;
    if (!player().keepForge) settings().ForgeLockState = 0;
    settings().missionRefreshTime = DateTime::neverMoment;
    settings().goodsRefreshTime = DateTime::neverDay;
    settings().employersRefreshTime = DateTime::neverMoment;
    SetupDatas();
}

int getHeroOwnedByPower(int order) {
    const Knight knight = knightByPower(order);
    return knight ? knight->id.get() : 0;
}

int getHeroStarNumUpgradeTimesByPower(int order) {
    const Knight knight = knightByPower(order);
    return knight ? knight->starNumUpgradeTimes.get() : 0;
}

std::string getHeroPotionAddStrByPower(int order) {
    const Knight knight = knightByPower(order);
    if (!knight) return "0|0|0|0|0";
    std::string joined;
    // Each bonus brings a bar in front, so "|3|0|0|0|0" has to lose its first character to match
    // the five-part shape returned above.
    for (const TextField* bonus : potionBonusesOf(*knight)) joined += "|" + *bonus;
    return joined.substr(1);
}

void clearKnights() {
    std::array<int, 6> strongest{};
    // All the ids are read before anything is cleared, since wiping zeroes the ids and powers that
    // tell the knights apart.
    for (int place = 0; place < std::ssize(strongest); ++place) strongest[place] = getHeroOwnedByPower(place + 1);
    if (gameManager().DEBUG_KEEP_SIX_KNIGHT) {
        clearKnightsOwnedKeepSix(strongest);
    } else {
        clearKnightsOwnedKeepThree({strongest[0], strongest[1], strongest[2]});
    }
    // Zeros in every battle place, because the old team may name knights who are gone.
    player().heroesTeam = std::vector<int>(SDConstants::maxKnightBattleNum);
    player().Set_heroesTeam();
}

void clearKnightsOwnedKeepSix(const std::array<int, 6>& ids) {
    clearKnightsExcept(ids, false);
}

void clearKnightsOwnedKeepThree(const std::array<int, 3>& ids) {
    clearKnightsExcept(ids, true);
}

void clearMaterials() {
    clearList(player().materials);
}

void clearPotions() {
    clearList(player().potions);
}

void clearEquipments() {
    clearList(player().armors);
    clearList(player().handhelds);
    clearList(player().stones);
}

}  // namespace SDDataManager
}  // namespace game
