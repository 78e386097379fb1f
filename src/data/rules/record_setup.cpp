/*
 * Brings the saved records into a state the game can play from, by mixing one-time repairs with
 * default values for whatever is still absent. SetupDatas is the entry and fixes the order: views
 * are opened, indices repaired, records created, gold converted, and then lists, dates and
 * chapters completed. Most steps first test a field or a list to see whether they have already
 * run, so they leave existing progress alone. All of them work on the shared player() and
 * settings() records.
 */
#include <algorithm>

#include "battle/rules/run.h"
#include "data/rules/data_gateway.h"
#include "data/rules/repairs.h"
#include "forge/rules/items.h"
#include "frame/rules/date_time.h"
#include "frame/rules/game_manager.h"
#include "inventory/rules/item_stacks.h"
#include "knights/rules/careers.h"

namespace game::SDDataManager {
namespace {

using namespace SDConstants;

constexpr int startingGold = 2000;
constexpr int statueCount = 10;
constexpr int unlockedStatueCount = 6;
constexpr int jobCount = 6;
constexpr int firstRelicId = 10001;
constexpr int placeholderHandheldLevel = 5;

// The flag is set after the repair, so a repair that throws is tried again on the next run. Any
// value other than 0 counts as done.
void once(IntField& done, void (*repair)()) {
    if (done != 0) return;
    repair();
    done = 1;
}

/// Brings a short list to `count` records, keyed `word` + `first` and upward. Those already listed are left alone.
template <class T, class Initialise>
void fillList(RecordListField<T>& list, std::string_view word, int first, int count, Initialise initialise) {
    // Only the number of entries is tested here, not their keys. With first 1 and count 3, a list
    // that holds only "Good2" gains "Good1" and then "Good3", so the list's order need not follow
    // the numbers.
    if (list.size() >= count) return;
    for (int number = first; number < first + count; ++number) {
        const std::string key = std::string(word) + std::to_string(number);
        if (list.find([&](const Record<T>& listed) { return listed->Key == key; })) continue;
        const Record<T> record = openRecord<T>(key);
        initialise(*record, number);
        list.push_back(record);
    }
    // One write after the loop saves the keys of the whole list.
    list.writeBack();
}

template <class T>
void zeroList(ListField<T>& list, int length) {
    list = std::vector<T>(length);
    list.writeBack();
}

/// A short list is replaced, not padded.
template <class T>
void requireLength(ListField<T>& list, int length) {
    // A list of 20 that needs 30 becomes 30 zeros and loses its entries, so raising a length in
    // setupFixedLists resets that list in existing saves. Longer lists are not cut.
    if (list.size() < length) zeroList(list, length);
}

void setupStatues() {
    // Any existing statue ends the step, even if the list is shorter than statueCount. In a new
    // list, indices 0 to 5 are unlocked and 6 to 9 locked, and only index 0 starts at level 1.
    if (!player().statues.empty()) return;
    fillList(player().statues, "Statue", 0, statueCount, [](QVRStatueData& statue, int index) {
        statue.index = index;
        statue.isUnlocked = index < unlockedStatueCount;
        statue.upLv = index == 0 ? 1 : 0;
        statue.specialType = false;
    });
}

void setupLeague() {
    const auto& league = player().league;
    // maxKnightNum doubles as the mark that the league is set up, so whatever sets it earlier also
    // suppresses the other defaults and the locking of the careers.
    if (!league || league->maxKnightNum >= 1) return;
    league->currentMineID = 7001;
    league->maxKnightNum = 3;
    league->maxDispatchNum = 1;
    league->maxKnightHireLevel = 1;
    lockAllCareers();
}

void setupUnlockNum() {
    QVRPlayerData& p = player();
    for (IntField* slots : {&p.handheldUnlockedNum, &p.armorUnlockedNum, &p.stoneUnlockedNum, &p.potionUnlockedNum}) {
        if (*slots == 0) *slots = bagItemsStartNum;
    }
    // Unlike the four sizes above, which get a start value only while they are 0, this one is
    // assigned on every run.
    p.materialUnlockedNum = materialItemsStartNum;
}

/// The edition that keeps six knights starts every later life with all buildings but the theater standing.
void setupDecorations() {
    if (!player().decorations || !SDGameManager::Instance().DEBUG_KEEP_SIX_KNIGHT || player().dimension <= 0) return;
    QVRDecorationData& d = *player().decorations;
    // WallLv marks the step as done. It must run after setupLeague: the 6 set below would
    // otherwise make that function return before setting the mine and hire limits.
    if (d.WallLv >= 1) return;
    for (IntField* level : {&d.WallLv, &d.GardenLv, &d.CongressHallLv, &d.KnightResidenceLv, &d.KnightRestaurantLv,
                            &d.AltarLv, &d.StableLv, &d.UtilityRoomLv, &d.MageHallLv}) {
        *level = 1;
    }
    d.MainCastleExp = 9;
    player().league->maxKnightNum = 6;
}

void setupEmployers() {
    if (!player().employers.empty()) return;
    fillList(player().employers, "Employer", 1, maxHireNumPerTime, [](QVREmployerData& employer, int) {
        employer.employerId = 0;
        employer.employerLv = 0;
        employer.isHired = false;
    });
    settings().RefreshEmployersOnce = 1;
}

void setupGoods() {
    // With no test for an empty list, a list that is merely short is also completed, so a larger
    // storeItemsNum adds slots to existing saves.
    fillList(player().goods, "Good", 1, storeItemsNum, [](QVRGoodData& good, int) {
        good.id = 0;
        good.goodType = 0;
        good.isSold = false;
    });
}

void setupNpcs() {
    fillList(player().npcs, "NPC", 1, npcsNum, [](QVRNpcData& npc, int) {
        npc.state = static_cast<int>(NPCState::Idle);
        npc.targetId = 0;
    });
    // A reference to the field itself, so that the assignment below goes through
    // ReferenceField::operator= and saves the new key.
    auto& mainTarget = player().mainTarget;
    if (mainTarget && mainTarget->id > 0) return;
    mainTarget = openRecord<QVRTargetData>("mainTarget");
    mainTarget->id = 0;
}

void setupRelics() {
    fillList(player().relics, "Relic", 0, elfStoreStoneNum, [](QVRRelicData& relic, int index) {
        // Ids run alongside the keys: "Relic0" gets 10001 and "Relic49" gets 10050.
        relic.id = firstRelicId + index;
        relic.isOwned = false;
    });
}

void setupJobs() {
    if (!player().jobs.empty()) return;
    fillList(player().jobs, "Jobs", 1, jobCount, [](QVRJobsData& job, int) {
        job.jobUnlockLv = 0;
        job.goldAddStartTime = "";
        job.n_goldCurrNum = "0";
    });
}

void setupAchievement() {
    if (player().achievements.empty()) {
        for (const Row& row : ReadFromCSV("achievement")) {
            const auto achievement = openRecord<QVRAchievementData>("achievement", row.integer("id"));
            achievement->id = row.integer("id");
            achievement->isRewardReceived = false;
            player().achievements.push_back(achievement);
        }
        player().Set_achievements();
    }
    if (!player().achievementDatas) player().achievementDatas = openRecord<QVRAchievementDataData>("achievementData");
}

void createRecords() {
    if (player().heroesTeam.empty()) zeroList(player().heroesTeam, maxKnightBattleNum);
    if (player().n_crystal.empty()) player().n_crystal = "0";
    setupStatues();
    setupLeague();
    setupUnlockNum();
    setupDecorations();
    setupEmployers();
    setupGoods();
    setupNpcs();
    setupRelics();
    setupJobs();
    setupAchievement();
    // Needs both the league and the decorations, and comes after the steps that give them their
    // starting values.
    if (player().league && player().decorations) checkCareerUnlocked();
    if (player().handhelds.empty()) {
        addHandheld(placeholderItemId, placeholderHandheldLevel, 0, static_cast<int>(HandheldType::UnEquiped), 1);
    }
}

void setupGold() {
    // Text in either amount shows that the save already uses big numbers. The flag is then set
    // first, so that the conversion from the old integer fields is skipped.
    if (!player().n_coin.empty() || !player().n_elfStone.empty()) settings().isBigNumberVersion = 1;
    once(settings().isBigNumberVersion, fixBigNumberBug);
    // Only now: gold given earlier would make an old integer save look converted.
    if (settings().tut_hire == 0 && GetCoin() == 0) SetCoin(startingGold);
}

void setupFixedLists() {
    QVRPlayerData& p = player();
    QVRSettingData& s = settings();
    for (IntListField* list : {&p.firstTimePassLvReward, &s.fondGotState, &s.newFlagState, &s.onlineGotState,
                               &s.chargeGotState, &s.consumeGotState}) {
        requireLength(*list, 30);
    }
    requireLength(p.firstTimeChargeStates, 20);
    requireLength(s.saleItemsBuyTimes, 10);
    requireLength(s.newTuts, 30);

    // One list stands for all ten: when templeSoldier is empty, the other temples and skillBuff
    // are reset with it. The 9 entries are six stats and three skills, and the 27 are three skills
    // for nine careers.
    if (p.templeSoldier.empty()) {
        for (IntListField* temple : {&p.templeSoldier, &p.templeMage, &p.templePriest, &p.templeArcher,
                                     &p.templePaladin, &p.templeThief, &p.templeTramp, &p.templeElf, &p.templeAngel}) {
            zeroList(*temple, 9);
        }
        zeroList(p.skillBuff, 27);
    }
    if (p.bossKeys.empty()) {
        zeroList(p.bossKeys, 15);
        zeroList(p.bossKeysUsed, 15);
    }
}

void setupDates() {
    // Text of one character counts as no date, like empty text. Longer text is kept, so later runs
    // do not push the end dates back.
    if (player().gemConsumEndTime.size() <= 1) player().gemConsumEndTime = DateTime::now().addMonths(2).momentText();
    if (player().manaGiftEndTime.size() <= 1) player().manaGiftEndTime = DateTime::now().addDays(7).momentText();
    if (settings().lastSaleRefeshTime.empty()) settings().lastSaleRefeshTime = DateTime::neverDay;
}

void unlockPassedChapters() {
    if (settings().fixDimensionBossBug) return;
    // Floors count from 1, hence the subtraction: if a chapter had 100 floors, a best of 100 would
    // give 0 and 101 would give 1. The maximum keeps a chapter that is already further on.
    player().unlockedChapter =
        std::max<int>(player().unlockedChapter, (player().newBestLevel - 1) / battle::floorsPerInfiniteChapter);
    settings().fixDimensionBossBug = true;
}

}  // namespace

void SetupDatas() {
    // Must come first, since every later step reads or writes the records.
    DataGateway::Instance().openViews();
    fixHeroIndexBug();
    once(settings().FixEquipIndexBug, fixEquipmentsIndexBug);
    createRecords();
    setupGold();
    once(settings().fixEquipmentsBug, fixEquipmentsBug);
    if (player().decorations) setLastMainCastleMaxLevel();
    once(settings().isNewTargetVersion, removeOldMainTarget);
    // This copies the three guards above from the old preferences too, so the next run repeats those repairs.
    once(player().fixVariableBug, fixSomeVariableBug);
    fixTutBug();
    setupFixedLists();
    setupDates();
    unlockPassedChapters();
}

}  // namespace game::SDDataManager
