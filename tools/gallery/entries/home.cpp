/*
 * Builds gallery entries for the home scene and the views reached from it: kingdom, guild, mines,
 * field, store, altar, temples and rides. Three prepare functions build on one another, from a
 * young kingdom to an old one to an old one with a finished temple, so a change to the first
 * reaches all of them. The helper named home joins one of these states to the scene and a script
 * of taps.
 */
#include "gallery/entry.h"
#include "home/rules/buildings.h"
#include "home/rules/currencies.h"
#include "home/rules/jobs.h"
#include "home/rules/mines.h"
#include "home/rules/progress.h"
#include "home/rules/relics.h"
#include "home/rules/skill_temples.h"
#include "playtest/knights.h"

namespace gallery {
namespace {

using namespace game;
using SDConstants::CareerType;

/// A kingdom in its first life, past every tutorial.
void youngKingdom(Driver& game) {
    // Runs before the assignments, so the values below are written over whatever the script leaves
    // behind.
    game.play("include steps/settled-home.play");
    player().kingdomName = isTraditionalChinese() ? "維多利亞" : isChinese() ? "维多利亚" : "Victoria";
    player().kingdomLv = 3;
    // Sets both levels to 72 in one go; oldKingdom later gives them different values, 745 and 640.
    player().newBestLevel = player().maxPassLevel = 72;
    player().gem = 360;
    player().league->maxKnightNum = 9;
    SDDataManager::SetCoin(128'400);
    for (const CareerType career : {CareerType::Soldier, CareerType::Mage, CareerType::Archer}) {
        playtest::seatKnight(career, 3);
    }
    // Spreads 24 upgrades over seven building types in turn. As 24 is three rounds of seven plus
    // three, types 0 to 2 are upgraded four times and types 3 to 6 three times.
    for (int step = 0; step < 24; ++step)
        SDDataManager::upgradeDecoLv(static_cast<SDConstants::BuildingType>(step % 7));
    // Eight steps over three jobs give jobs 0 and 1 three calls each and job 2 two calls.
    for (int step = 0; step < 8; ++step) SDDataManager::addJobsUnlockLv(step % 3);
    // Seven steps alternate between the first two mine types, four for the first and three for the
    // second. The list must hold at least two types, because at throws when an index is out of
    // range.
    for (int step = 0; step < 7; ++step) SDDataManager::upgradeMineLv(SDDataManager::mineTypes.at(step % 2));
}

/// A kingdom of many lives, with something of everything.
void oldKingdom(Driver& game) {
    // Everything not overwritten below carries over, such as the seated knights and the building,
    // job and mine upgrades. Coins are set rather than added, so 52,000,000 replaces the earlier
    // 128,400.
    youngKingdom(game);
    player().kingdomLv = 34;
    player().dimension = 7;
    player().unlockedChapter = 1;
    player().newBestLevel = 745;
    player().maxPassLevel = 640;
    SDDataManager::SetCoin(52'000'000);
    SDDataManager::addElfStoneNum(468'000);
    SDDataManager::addCrystalNum(92);
    // Repeated ids are intended to count: 10002 stands here three times and has its level raised
    // three times, while 10001 and 10005 are raised once.
    for (const int id : {10001, 10002, 10002, 10005, 10002}) {
        SDDataManager::setRelicOwned(id);
        SDDataManager::addRelicOwnedLevel(id);
    }
    SDDataManager::addHpPerc(55);
    SDDataManager::addStrPerc(65);
    SDDataManager::addAllBuffPerc(75);
    SDDataManager::setRideOwned(0);
    SDDataManager::setRideOwned(1);
    SDDataManager::setSpecialToolOwned(0);
    SDDataManager::getStatueByIndex(1)->upLv = 10;
    SDDataManager::getStatueByIndex(2)->upLv = 3;
    SDDataManager::getStatueByIndex(2)->specialType = true;
    // The accessor returns a reference, so this replaces the whole row of nine values for career
    // 0.
    SDDataManager::getTempleByCareer(0) = {5, 6, 2, 5, 0, 0, 3, 0, 0};
}

/// The same, with the first temple of the Soldiers at the top level.
void oldKingdomWithATopTemple(Driver& game) {
    oldKingdom(game);
    // Must follow oldKingdom, which writes the whole row and would undo it. Just the first value
    // changes, from 5 to 10.
    SDDataManager::getTempleByCareer(0).at(0) = 10;
}

// The script is copied into the lambda and played even when it is left out. Designated
// initialisers have to keep the order in which Recipe declares its members: prepare, scene, open,
// settle.
Recipe home(void (*prepare)(Driver&), std::string script = {}, double settle = 1) {
    return {.prepare = prepare,
            .scene = "HomeScene",
            .open = [script](Driver& game) { game.play(script); },
            .settle = settle};
}

// Ends in a newline so that the store and altar entries can append their own taps, and stands
// above them because they read it during initialisation.
const std::string toStore = "tap foldBtn\n tap elfStoneStore\n";

const Entry castle("home/grounds", home(youngKingdom));
const Entry west("home/grounds-west", home(youngKingdom, "drag grounds 680 0"));
// Two strokes of 540 ask for 1080 in all, against the single 680 of the entry before.
const Entry farWest("home/grounds-far-west", home(youngKingdom, "drag grounds 540 0\n drag grounds 540 0"));
const Entry east("home/grounds-east", home(oldKingdom, "drag grounds -700 0\n tap foldBtn"));
const Entry kingdomCard("home/kingdom", home(youngKingdom, "tap kingdomBtn"));
const Entry rename("home/kingdom-rename", home(youngKingdom, "tap kingdomBtn\n tap renameBtn\n tap randomNameBtn"));
const Entry levelUp("home/kingdom-level-up", home(oldKingdom, "tap kingdomBtn\n tap upgradeKindomLvBtn", 2));
// The script lowers maxPassLevel from the prepared 72 to 30 before it taps the button, so the
// guild is opened with the lower value.
const Entry guild("home/guild", home(youngKingdom, "set playerData maxPassLevel 30\n tap leagueBtn"));
const Entry buildings("home/buildings", home(oldKingdom, "tap leagueBtn\n tap HLLeague/upgradeBtn"));
const Entry jobs("home/jobs", home(youngKingdom, "clock 94\n tap jobsShortcut"));
const Entry mines("home/mines", home(youngKingdom, "tap minesBtn", 1.2));
const Entry exchange("home/mines-exchange", home(youngKingdom, "tap minesBtn\n tap exchangeBtn"));
const Entry field("home/field", home(youngKingdom, "tap fieldShortcut"));
const Entry hut("home/field-hut", home(youngKingdom, "tap fieldShortcut\n tap hutBtn"));
const Entry mountain("home/field-mountain", home(oldKingdom, "tap fieldShortcut\n tap mountainBtn"));
const Entry rebornDue("home/reborn-from-floors", home(oldKingdom, "tap gameStartBtn"));
const Entry reborn("home/reborn", home(oldKingdom, "tap rebornDoor"));
const Entry sequence("home/reborn-sequence", home(oldKingdom, "tap rebornDoor\n tap confirmReactiveBtn", 1.5));
const Entry elfInfo("home/reborn-info", home(oldKingdom, "tap rebornInfoBtn"));
const Entry relics("home/store-relics", home(oldKingdom, toStore));
const Entry relic("home/store-relic", home(oldKingdom, toStore + "tap relic1/item"));
const Entry tools("home/store-tools", home(oldKingdom, toStore + "tap btn2"));
const Entry altar("home/altar", home(oldKingdom, toStore + "tap btn3"));
const Entry activate("home/altar-activate", home(oldKingdom, toStore + "tap btn3\n tap statue3"));
const Entry statue("home/altar-statue", home(oldKingdom, toStore + "tap btn3\n tap statue2"));
const Entry collection("home/relic-collection", home(oldKingdom, "tap foldBtn\n tap relicBtn"));
const Entry temples("home/temples", home(oldKingdom, "tap templeShortcut\n tap temple6"));
const Entry topTemple("home/temples-top", home(oldKingdomWithATopTemple, "tap templeShortcut\n tap temple0"));
const Entry lockedTemple("home/temples-locked", home(oldKingdom, "tap templeShortcut\n tap temple4", 2.5));
// Goes through the start button and waits for 1 before tapping the ride button. The old kingdom
// owns rides 0 and 1.
const Entry rides("home/rides", home(oldKingdom, "tap gameStartBtn\n wait 1\n tap rideBtn"));

}  // namespace
}  // namespace gallery
