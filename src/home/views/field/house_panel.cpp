/*
 * Runs the doors of both side dungeons with one set of code, the tag choosing the Dungeon entry
 * that holds their differences. build makes the widgets and empty drop cells once, and initHouse
 * fills them with current values at each opening. The enter button checks the daily limit, then
 * enterGame makes the remaining checks, counts the entry and loads the battle scene.
 */
#include "home/views/field/house_panel.h"

#include <array>

#include "battle/rules/run.h"
#include "frame/rules/date_time.h"
#include "frame/views/loading/loading_scene.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/views/field/single_drop.h"
#include "inventory/rules/bag_capacity.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/fight_force.h"
#include "knights/rules/teams.h"
#include "quests/views/tutorial/tuts_controller.h"

namespace game {
namespace {

using SDConstants::GameType;

// The last three members point to fields of the settings, not to values, so each dungeon keeps its
// own count, day and intro flag while the code that reads them is shared.
struct Dungeon {
    GameType gameType;
    std::string_view titleKey;
    std::string_view introKey;
    std::string_view picture;
    int advisedPower;
    IntField QVRSettingData::* entries;
    TextField QVRSettingData::* entriesDay;
    IntField QVRSettingData::* introShown;
};

constexpr Dungeon hut{GameType::Hut,
                      "FieldHut",
                      "HutIntro",
                      "Field/hutDoor",
                      200'000,
                      &QVRSettingData::EnterTimeHUT,
                      &QVRSettingData::lastRefreshTimeHUT,
                      &QVRSettingData::tut_introHUT};
constexpr Dungeon mountain{GameType::Mountain,
                           "FieldMountain",
                           "MountainIntro",
                           "Field/mountainDoor",
                           2'000'000,
                           &QVRSettingData::EnterTimeMOUNTAIN,
                           &QVRSettingData::lastRefreshTimeMOUNTAIN,
                           &QVRSettingData::tut_introMOUNTAIN};

/// One of each kind, in the order of `HLSingleDrop::PotionStoneBtnTapped`.
constexpr std::array permanentPotions{10078, 10084, 10087, 10081};

// Any tag other than hutTag gives the mountain, without an error.
const Dungeon& dungeonOf(std::string_view tag) {
    return tag == HLHousePanel::hutTag ? hut : mountain;
}

}  // namespace

void HLHousePanel::build(Node& root) {
    const Dungeon& dungeon = dungeonOf(HOUSETAG);
    const auto page = ui::window(root, dungeon.titleKey, {.onClose = [this] { closeBtnTapped(); }});
    page.image("door", dungeon.picture).height(352);
    page.label(dungeon.introKey).fontSize(24);

    const ui::Box powers = page.grid(2, 8);
    reqPowerText = powers.stack().on(Surface::Strip).amount("reqPower", "Icons/boss");
    currPowerText = powers.stack().on(Surface::Strip).amount("currPower", "Icons/fightForce");

    const ui::Box loot = page.row(6).on(Surface::Well).align(Align::Start).justify(Justify::SpaceEvenly);
    const bool isHut = HOUSETAG == hutTag;
    for (int index = 0; index < (isHut ? specialKnightCount : std::ssize(permanentPotions)); ++index) {
        const auto drop = loot.add<HLSingleDrop>(cat("drop", index), Style::Body, 104);
        // Only the id is set here; initDrops later looks up the picture and name, from the
        // material table for the hut and the potion table for the mountain.
        drop->itemId = isHut ? firstSummonStoneId + index : permanentPotions.at(index);
        // The index is captured by value because the loop variable is gone by the time of a tap.
        drop.box().tappable([cell = &*drop, isHut, index] {
            isHut ? cell->SummonStoneBtnTapped() : HLSingleDrop::PotionStoneBtnTapped(index);
        });
        drops.push_back(drop);
    }

    const ui::Box footer = page.row(20);
    enterTimeText = footer.stat("entries", "DungeonEntries", "Icons/key").height(60).grow();
    enterBtn = footer.button("enterBtn", "DungeonEnter", Tone::Gold, [this] { enterBtnTapped(); }).minWidth(240);
}

void HLHousePanel::initHouse() {
    initEnterCondition();
    initDrops();
    initChallengeTimes();
    // The intro comes after the other steps, so the door already shows its figures behind it.
    checkDia();
}

Number HLHousePanel::GetHeroTeamPower() {
    return SDDataManager::GetHeroTeamFightForce();
}

void HLHousePanel::initEnterCondition() {
    reqPower = dungeonOf(HOUSETAG).advisedPower;
    currPower = GetHeroTeamPower();
    reqPowerText->setText(T("reqPower") + reqPower.ToString());
    currPowerText->setText(T("CurrPowerText") + currPower.ToString());
    // Equal power counts as enough: 200,000 at the hut is shown in the good colour, 199,999 in the
    // bad one.
    currPowerText->color = currPower < reqPower ? ui::colors::bad : ui::colors::good;
}

void HLHousePanel::initDrops() {
    for (const Ref<HLSingleDrop>& drop : drops) HOUSETAG == hutTag ? drop->InitDropMaterial() : drop->InitDropPotion();
}

void HLHousePanel::initChallengeTimes() {
    // Must come before the text is set, or the door would show the count of an earlier day.
    checkLastRefreshTime();
    // The first figure is the entries used, not those left: "1/3" leaves two.
    enterTimeText->setText(cat((settings().*dungeonOf(HOUSETAG).entries).get(), '/', enterSumTime));
}

void HLHousePanel::checkLastRefreshTime() const {
    const Dungeon& dungeon = dungeonOf(HOUSETAG);
    // No timer resets the count; the first look on a new day does. A count of 3 stored under
    // yesterday's date becomes 0, and later calls that day leave it alone.
    if (settings().*dungeon.entriesDay == todayText()) return;
    settings().*dungeon.entriesDay = todayText();
    settings().*dungeon.entries = 0;
}

void HLHousePanel::checkDia() const {
    IntField& shown = settings().*dungeonOf(HOUSETAG).introShown;
    if (shown != 0) return;
    // The flag is set before the dialogue opens, so the intro is started once for each dungeon.
    shown = 1;
    auto& tutsController = panel<HLTutsController>();
    HOUSETAG == hutTag ? tutsController.showDiaHut() : tutsController.showDiaMountain();
}

void HLHousePanel::enterBtnTapped() {
    if (settings().*dungeonOf(HOUSETAG).entries >= enterSumTime) return showMessage(T("ChallengeFinish"));
    enterGame(HOUSETAG);
}

void HLHousePanel::enterGame(std::string_view tag) {
    // While a scene is already loading, a second tap ends here and does not cost another entry.
    if (SLLoadingSceneController::isTransitingScene()) return;
    // Only the mountain asks this, as its drops are potions.
    if (tag == mountainTag && SDDataManager::checkPotionUpToMaxNum(true)) return showMessage(T("Mountain_Condition"));
    if (SDDataManager::checkIFHeroTeamEmpty()) return showMessage(T("Select1Knight"));

    // Counted only after every refusal above, so a refused attempt costs nothing. The run is set
    // up before the scene that plays it is loaded.
    ++(settings().*dungeonOf(tag).entries);
    battle::beginRun(dungeonOf(tag).gameType, 1);
    SLLoadingSceneController::LoadScene("GameScene");
}

}  // namespace game
