// Checks what the game relies on in its tables. The numbers themselves are free to be tuned.

#include "data/rules/tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/strings.h"
#include "engine/scene/world.h"
#include "frame/rules/localization.h"
#include "knights/rules/levels.h"
#include "quests/rules/quest_sheet.h"
#include "support/game_test.h"

namespace game {
namespace {

using std::string;
using std::to_string;

// Loads the game's CSV tables and checks that their rows agree with one another, with the
// translated texts, with the pictures and with the ranges that the rules count on. The helpers at
// the top read a table into rows that know their own position and work out, from other tables,
// whether a material, recipe, hire or mission is within a player's reach. The fixture adds the
// checks that need the loaded world: texts, pictures, dialogs and rewards. Table checks mostly go
// through expectations that let a test run on, so one run can report many bad cells. A test that
// walks quests in order carries the player's progress from row to row.
constexpr int topItemLevel = 10;
constexpr int topPotionLevel = 5;
constexpr int topRarity = 5;
// This one row of "handheld" stands outside the grid of types, levels and rarities, so the
// equipment test checks its name and picture and then skips it.
constexpr int keepsakeId = 9999;
constexpr int intMax = std::numeric_limits<int>::max();

// Follows std::getline: an empty text gives no pieces, two separators in a row give an empty piece
// between them, and a separator at the very end adds nothing. So "a||b|" split at '|' gives "a",
// "" and "b".
std::vector<string> split(const string& text, char separator = ' ') {
    std::vector<string> pieces;
    std::istringstream stream(text);
    for (string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// Compares whole words, so "addHP" does not match "addHPPermanent". An empty word matches nothing
// as long as the list has single spaces between its words.
bool isOneOf(const string& word, const string& words) {
    return std::ranges::count(split(words), word) > 0;
}

// Both ends belong to the range; callers rely on this when they pass the same number twice to
// demand one exact value.
bool within(int value, int first, int last) {
    return first <= value && value <= last;
}

// The name alone picks the reader: a name with "Anim" in it, such as "enemyAnim" or "knightAnim0",
// goes to the animation reader. A new table whose name happens to contain "Anim" would go there
// too.
Table table(const string& name) {
    return name.find("Anim") != string::npos ? SDDataManager::ReadAnimFromCSV(name) : SDDataManager::ReadFromCSV(name);
}

/// A row that says where it is when one of its cells is wrong.
struct CheckedRow : Row {
    // Opens each failure message, for example "table potion, row 12", because the row itself does
    // not know which table it came from.
    string place;

    // Uses EXPECT and not ASSERT, so a wrong cell is reported with its text and the test goes on
    // to the next check. The caller must therefore guard any later step that depends on this one
    // holding.
    void expect(const string& column, bool holds, const string& demand) const {
        EXPECT_TRUE(holds) << place << ", column " << column << " (\"" << (*this)[column] << "\") " << demand;
    }

    // Turns the number back into text and compares it with the cell, which refuses whatever is not
    // written plainly: "007", "+5", "5.0" and an empty cell all fail, even if a number could be
    // read from them.
    void expectWithin(const string& column, int first, int last) const {
        const int value = integer(column);
        expect(column, to_string(value) == (*this)[column] && within(value, first, last),
               "must be a whole number from " + to_string(first) + " to " + to_string(last));
    }

    // Reads the range from two cells of the row, with both ends included: a row from 10 to 20
    // covers 10 and 20 but not 21.
    bool covers(const string& firstColumn, const string& lastColumn, int value) const {
        return within(value, integer(firstColumn), integer(lastColumn));
    }
};

std::vector<CheckedRow> rows(const string& name) {
    std::vector<CheckedRow> all;
    // The size is read before the new row goes in, so the first row of data is called row 1. The
    // header is not counted, which puts a row one line lower in the file than its number says.
    for (const Row& row : table(name)) all.push_back({row, "table " + name + ", row " + to_string(all.size() + 1)});
    return all;
}

// A template, so that a test may take either a plain Row or a CheckedRow. An empty list of
// candidates fails, since any_of finds nothing in it.
template <class Test>
void expectCandidate(const std::vector<CheckedRow>& candidates, const string& draw, Test test) {
    EXPECT_TRUE(std::ranges::any_of(candidates, test)) << "no row for " << draw;
}

void expectIds(const string& name, int first, int last) {
    for (int id = first; id <= last; ++id) EXPECT_TRUE(table(name).findById(id)) << name << " lacks id " << id;
}

// Both conditions must hold: an id below 10021 or from 10048 to 10067, and a weight of at least
// 10. Id 10020 with weight 10 drops, while 10021 does not, whatever its weight; the badges from
// 10021 to 10035 are looked for separately in the materials test.
bool dropsFromMonsters(const Row& material) {
    const int id = material.integer("id");
    return (id < 10021 || within(id, 10048, 10067)) && material.integer("weight") >= 10;
}

// Looks only at minLV and not at maxLV: a material from floors 5 to 15 still counts for a player
// whose best floor is 40. The row is tested first, so an unknown id gives false before any of its
// cells is read.
bool canBeGathered(int materialId, int bestFloor) {
    const Row material = table("material").findById(materialId);
    return material && dropsFromMonsters(material) && material.integer("minLV") <= bestFloor;
}

// One matching recipe is enough, but each material in it must be within reach. An entry such as
// "10001|10005|10012" is split at '|', and std::stoi throws on a piece that does not start with a
// number, which fails the running test.
bool canBeForged(int forgeType, int level, int bestFloor) {
    return std::ranges::any_of(table("forgeMaterial"), [&](const Row& recipe) {
        return recipe.integer("type") == forgeType && recipe.integer("level") == level &&
               std::ranges::all_of(split(recipe["materials"], '|'),
                                   [&](const string& entry) { return canBeGathered(std::stoi(entry), bestFloor); });
    });
}

/// How far a player has come when a mission is put to them.
struct Progress {
    // Both start at 1, the state in which the first main target is judged.
    int floor = 1;
    int castleLevel = 1;
};

// Finds the career behind the mission's word and asks for a row of CareerUnlock in which none of
// the ten buildings has to be higher than the castle's level. A word that is not in the map gives
// false.
bool canBeHired(const string& missionWord, int castleLevel) {
    static const std::map<string, string> careers{
        {"hireSoldier", "战士"},  {"hireMage", "法师"},      {"hirePriest", "牧师"},
        {"hireArcher", "弓箭手"}, {"hirePaladin", "圣骑士"}, {"hireThief", "盗贼"},
        {"hireTramp", "流浪汉"},  {"hireElf", "精灵"},       {"hireAngle", "天使"}};
    // These must be spelled exactly like the column heads of CareerUnlock. A building added to
    // that table has to be added here too, or its requirement would go unchecked.
    const auto buildings = split("城墙 花园 议会大厅 骑士住所 骑士餐厅 祭坛 马厩 杂物室 魔法师大厅 剧院");
    // The word is looked up before at() is called, which throws for a word that is missing.
    return careers.contains(missionWord) && std::ranges::any_of(table("CareerUnlock"), [&](const Row& row) {
               return row["职业"] == careers.at(missionWord) &&
                      std::ranges::all_of(buildings, [&](const string& at) { return row.integer(at) <= castleLevel; });
           });
}

// Covers the missions of type "items". For a material or potion the subject is an id; castleLv and
// upgradeWood look only at the number, with 30 as the highest; the one-time unlocks accept just 1.
// The words in the last line pass with any number, and an unknown word fails.
bool stateCanBeReached(const string& word, int subject, int number, Progress progress) {
    if (word == "material") return canBeGathered(subject, progress.floor);
    if (word == "potion") return static_cast<bool>(table("potion").findById(subject));
    if (word == "castleLv" || word == "upgradeWood") return number <= 30;
    if (isOneOf(word, "unlockJobs unlockForge exchangeMaterial")) return number == 1;
    return isOneOf(word, "passLv ownKnightPower ownKnightLevel ownKnightStarNum");
}

// A mission reads "word,subject,number": "material,10001,3" of type "items" asks whether material
// 10001 can be gathered. The type picks the rule, and a type that no rule knows gives false. The
// number must be at least 1.
bool canBeMet(const Row& quest, Progress progress) {
    const auto mission = split(quest["mission"], ',');
    // The size is checked first, so that the third piece is read only when there is one.
    if (mission.size() != 3 || std::stoi(mission[2]) < 1) return false;
    const string& type = quest["type"];
    const string& word = mission[0];
    const int subject = std::stoi(mission[1]);
    const bool forgeIsOpen = progress.floor >= 20;

    if (type == "items") return stateCanBeReached(word, subject, std::stoi(mission[2]), progress);
    // Bosses stand on each tenth floor. With the best floor at 25, a mission for boss 20 can be
    // met and one for 30 cannot; max() keeps boss 10 allowed for a player who has not yet come to
    // floor 10.
    if (type == "killBoss") return subject % 10 == 0 && within(subject, 10, std::max(10, progress.floor));
    if (type == "forge") return forgeIsOpen && isOneOf(word, "armorAll handheldAll stoneAll potionAll");
    if (type == "forgeWeapon") {
        // Here the subject is the level of the item, and it is looked up among the recipes of type
        // 1. The word then has to name a kind of weapon.
        return forgeIsOpen && canBeForged(1, subject, progress.floor) &&
               isOneOf(word, "forgeSword forgeKnife forgeWand forgeBow forgeGun forgeShield forgeMagicBall");
    }
    if (type == "enemy") {
        const Row enemy = table("enemy").findById(subject);
        return enemy && enemy.integer("minAppearLevel") <= progress.floor;
    }
    // The listed types can be met at any progress. Whatever is left is tried as the word of a
    // career, since missions such as "hireMage" carry the career in their type.
    return isOneOf(type, "enemyAll hire hireKnight hireRarity trainKnight buy coucilTarget") ||
           canBeHired(type, progress.castleLevel);
}

class Tables : public GameTest {
protected:
    // The column and the key are separate because some keys are built from a cell, such as
    // "POTION_NAME_" and the id. The column then serves only to name the cell in the message. The
    // key must exist, and none of its texts may be empty.
    void expectText(const CheckedRow& row, const string& column, const string& key) const {
        const auto isEmpty = [](const nlohmann::json& text) { return text.get<string>().empty(); };
        row.expect(column, terms.contains(key) && std::ranges::none_of(terms.at(key), isEmpty),
                   "needs the text " + key + " in every language");
    }

    void expectText(const CheckedRow& row, const string& column) const { expectText(row, column, row[column]); }

    // The cell is joined straight onto the prefix, so a prefix may end in the middle of a file
    // name: "Sprites/RelicImage/relic_" and index 7 look for "Sprites/RelicImage/relic_7".
    void expectPicture(const CheckedRow& row, const string& column, const string& prefix) const {
        row.expect(column, static_cast<bool>(world().assets().findSprite(prefix + row[column])),
                   "needs a picture at " + prefix);
    }

    // Checks each language's version by itself. A text like King:"Hello"|Hero:"Yes" is cut at '|'
    // into lines and each line at ':' into speaker and words. A second ASCII colon inside the
    // words makes a third field and fails.
    void expectDialog(const CheckedRow& row, const string& column) const {
        expectText(row, column);
        // An unknown key yields an empty array here, so the loop does nothing and the missing text
        // is reported once, by expectText.
        for (const auto& version : terms.value(row[column], nlohmann::json::array())) {
            for (const string& line : split(version.get<string>(), '|')) {
                const auto fields = split(line, ':');
                row.expect(column, fields.size() == 2 && fields[1].starts_with('"') && fields[1].ends_with('"'),
                           "has a line that is not speaker:\"words\": " + line);
            }
        }
    }

    // Gold must be given, diamonds may be 0. Half of the int range leaves room to double a reward
    // once: 2 x 1,073,741,823 is still below the limit.
    void expectReward(const CheckedRow& row) const {
        row.expectWithin("rewardGold", 1, intMax / 2);
        row.expectWithin("rewardDiamond", 0, intMax / 2);
    }

    // Maps each key to an array with one text per language, in the order of the Language enum. It
    // needs the world of GameTest, which exists by then because a base class is built before the
    // members of the derived one.
    nlohmann::json terms = nlohmann::json::parse(world().assets().read("text.json").value()).at("terms");
};

TEST_F(Tables, HaveTheirColumnsAndUniqueIds) {
    const string stats =
        "hp str def mp speed cri criDamage dodge dmgReduction dmgReflection goldRate mgDamage mgRate hpRegenPerTurn";
    const string quest = "id type mission description dialog_complete rewardGold rewardDiamond";
    // A key may name several tables with the same columns, and both sides are split at single
    // spaces. The pieces joined from stats and quest rely on the space at each seam; without it,
    // two column names would run together.
    const std::map<string, string> columnsOfTables{
        {"achievement", "id achieveType achieveNum des rewardGold rewardDiamond"},
        {"armor handheld stone", "id name image type level rarity nextUpgradeId buyPrice-gold " + stats},
        {"decoration", "castleLv allExp reqExp"},
        {"enemy",
         "id name class physReduce magicReduce mShield dropItems minAppearLevel maxAppearLevel appearWeight " + stats},
        {"femaleHeadOffset maleHeadOffset", "index offsetX offsetY"},
        {"femaleNames maleNames", "names"},
        {"forgeLvUp knightLvUp", "lv allExp reqExp"},
        {"forgeMaterial", "level type materials"},
        {"material",
         "id name level rarity materialType minLV maxLV weight exchangeType exchangeNum canUseInGame buyPrice-gold "
         "buyPrice-diamond"},
        {"potion", "id image level rarity des special target canUseInGame buyPrice-gold"},
        {"relic", "id index name image level rarity des special maxLevel valPerLevel buyPrice-gold"},
        {"target", quest + " name dialog isMainMission canBeCancel castleLevelMin castleLevelMax requireMinCondition "
                           "requireMaxCondition repeatAppear"},
        {"mainTarget", quest + " scene"},
        {"CareerUnlock", "职业 等级 城墙 花园 议会大厅 骑士住所 骑士餐厅 祭坛 马厩 杂物室 魔法师大厅 剧院"},
        {"enemyAnim knightAnim0 knightAnim1 knightAnim2 knightAnim3 knightAnim4 knightAnim5 knightAnim6 knightAnim7 "
         "knightAnim8",
         "id modelType head body defalutEquip1 defalutEquip2"}};

    for (const auto& [names, columns] : columnsOfTables) {
        for (const string& name : split(names)) {
            // ASSERT ends the whole test here, because the next loop reads row 0, which an empty
            // table does not have.
            ASSERT_FALSE(table(name).empty()) << name;
            for (const string& column : split(columns)) {
                ASSERT_TRUE(table(name)[0].has(column)) << name << " lacks the column " << column;
            }
            // insert() reports false for an id that is already in the set, so the second row with
            // the same id is the one named. Tables without an id column pass through unchecked.
            std::set<int> ids;
            for (const auto& row : rows(name)) {
                if (row.has("id")) row.expect("id", ids.insert(row.integer("id")).second, "must be unique");
            }
        }
    }
}

TEST_F(Tables, TraditionalTextsWriteTheCloudOfACloudSave) {
    // The converter keeps 云 alone, as the old word for "says"; every text of the game means the cloud, 雲.
    for (const auto& [key, texts] : terms.items()) {
        EXPECT_EQ(texts.at(static_cast<int>(Language::TraditionalChinese)).get<string>().find("云"), string::npos)
            << key;
    }
}

TEST_F(Tables, TraditionalTextsClearFloorsRatherThanGoByWayOfThem) {
    // The converter makes every 通过 透過, "by way of", which the game means only of reincarnation: a floor that is
    // cleared, or a door that is passed, is 通過.
    const auto count = [](const string& text, const string& word) {
        // Goes on behind each hit, so hits do not overlap, and the signed type matches on both
        // sides of the comparison.
        std::ptrdiff_t found = 0;
        for (auto at = text.find(word); at != string::npos; at = text.find(word, at + word.size())) ++found;
        return found;
    };
    for (const auto& [key, texts] : terms.items()) {
        const string simplified = texts.at(static_cast<int>(Language::SimplifiedChinese)).get<string>();
        const string traditional = texts.at(static_cast<int>(Language::TraditionalChinese)).get<string>();
        // Only 通过 directly before 转生 may become 透過, along with each 透过 that the simplified text
        // already has. A text that says 通过转生 once and 通过 of a floor once must therefore hold
        // exactly one 透過.
        EXPECT_EQ(count(traditional, "透過"), count(simplified, "通过转生") + count(simplified, "透过")) << key;
    }
}

// Both ends of each range are included, and ids between the ranges, such as materials 10036 to
// 10047, may be absent. The main targets must have each id from 1 to 395.
TEST_F(Tables, HoldTheIdsThatTheCodeNames) {
    expectIds("handheld", keepsakeId, keepsakeId);
    expectIds("material", 10001, 10035);
    expectIds("material", 10048, 10073);
    expectIds("potion", 10040, 10042);
    expectIds("potion", 10067, 10069);
    expectIds("potion", 10071, 10092);
    expectIds("relic", 10001, 10050);
    expectIds("mainTarget", 1, 395);
}

TEST_F(Tables, LevelCurvesAddUp) {
    struct Curve {
        string name, levelColumn;
        int levels;
    };
    for (const Curve& curve : {Curve{"knightLvUp", "lv", 59}, {"forgeLvUp", "lv", 9}, {"decoration", "castleLv", 29}}) {
        int level = 0;
        int total = 0;
        for (const auto& row : rows(curve.name)) {
            // The total is raised before allExp is compared, so allExp includes the row's own
            // step: steps of 10, 20 and 30 need allExp to read 10, 30 and 60.
            total += row.integer("reqExp");
            // The level goes up once for each row, even when the cell is wrong, so after the loop
            // it is also the number of rows.
            row.expect(curve.levelColumn, row.integer(curve.levelColumn) == ++level, "must count up from 1");
            row.expectWithin("reqExp", 1, intMax);
            row.expectWithin("allExp", total, total);
        }
        EXPECT_EQ(level, curve.levels) << curve.name;
    }
    // Pins the end of the curve: experience may be moved from one level to another, but the sum
    // over all 59 rows has to stay the same.
    rows("knightLvUp").back().expectWithin("allExp", 192450, 192450);
}

TEST_F(Tables, HiresLandOnTheLevelsThatTheBoardAdvertises) {
    struct Hire {
        int firstExp, lastExp, firstLevel, lastLevel;
    };
    // By the highest rarity of a career: the experience that the board draws, and the levels that its help names.
    // None may pass level 30, where a knight of two stars stops.
    for (const Hire& hire : {Hire{71, 324, 5, 10}, {596, 674, 10, 15}, {676, 3049, 15, 25}, {3051, 5949, 25, 30}}) {
        const int first = SDDataManager::getLevelByExp(Number(hire.firstExp));
        const int last = SDDataManager::getLevelByExp(Number(hire.lastExp));
        EXPECT_TRUE(within(first, hire.firstLevel, hire.lastLevel) && within(last, hire.firstLevel, hire.lastLevel))
            << "knightLvUp puts experience " << hire.firstExp << " to " << hire.lastExp << " on levels " << first
            << " to " << last << ", not within " << hire.firstLevel << " to " << hire.lastLevel;
    }
}

TEST_F(Tables, TheCastleCanReachEveryLevelAndSkipsNone) {
    for (const auto& row : rows("decoration")) {
        const int level = row.integer("castleLv");
        // Counts k experience for the k-th level of each of nine buildings. For level 2 that is 9
        // x (1 + 2) = 27, and the formula gives 9 x 2 x 3 / 2 = 27. A level that asked for more
        // could not be reached with buildings no higher than the castle.
        const int expOfNineBuildings = 9 * level * (level + 1) / 2;
        row.expectWithin("allExp", 1, expOfNineBuildings);
        // A building's step to this level counts for as much experience as the level's number, so
        // a requirement at least that large keeps a single step from jumping over a castle level.
        row.expectWithin("reqExp", level, intMax);
    }
}

TEST_F(Tables, ANewPlayerCanHireAndKnightsHaveNames) {
    // With level 0, some row for this career must ask for no building at all.
    EXPECT_TRUE(canBeHired("hireSoldier", 0));
    for (const char* name : {"maleNames", "femaleNames"}) {
        EXPECT_EQ(table(name).size(), 61) << "another count of " << name << " renames the knights of saved games";
        for (const auto& row : rows(name)) expectText(row, "names");
    }
}

TEST_F(Tables, EquipmentIsCompleteAndUpgradesWithinItsLine) {
    const std::map<string, string> typesOfKinds{
        {"armor", "轻甲 重甲 皮甲"}, {"handheld", "剑 刀 法杖 弓 手枪 盾 魔法球"}, {"stone", "戒指 Stone2 Stone3"}};
    for (const auto& [kind, types] : typesOfKinds) {
        // Holds each combination of type, level and rarity once. Armor has 3 types, so it needs 3
        // x 10 x 5 = 150 entries, and handheld with 7 types needs 350; a missing combination makes
        // the set too small.
        std::set<std::tuple<string, int, int>> variants;
        for (const auto& row : rows(kind)) {
            // The text's key is the part of the name before "⑩". Without that sign find() gives
            // npos, and substr() then returns the whole name.
            expectText(row, "name", row["name"].substr(0, row["name"].find("⑩")));
            expectPicture(row, "image", "Sprites/EquipImage/");
            if (row.integer("id") == keepsakeId) continue;

            const int rarity = row.integer("rarity");
            variants.emplace(row["type"], row.integer("level"), rarity);
            row.expectWithin("id", 501, intMax);
            // Holds in both directions: an id divisible by 5 must be of rarity 5, and rarity 5
            // must have such an id. So 505 has to be a top item, and 504 must not be one.
            row.expect("id", (row.integer("id") % 5 == 0) == (rarity == topRarity), "must refine at top rarity only");
            row.expect("type", isOneOf(row["type"], types), "is no type of " + kind);
            row.expectWithin("level", 1, topItemLevel);
            row.expectWithin("rarity", 1, topRarity);
            // The power of a fully refined item is about 1,000 times a stat, in 32 bits.
            for (const char* stat : {"hp", "str", "mp", "mgDamage"}) row.expectWithin(stat, 0, intMax / 1000);

            const Row next = table(kind).findById(row.integer("nextUpgradeId"));
            const bool isNextInLine = next && next["type"] == row["type"] && next["level"] == row["level"] &&
                                      next.integer("rarity") == rarity + 1;
            // Rarity 5 ends the line and must say "0". Below it, the id must lead to a row of the
            // same type and level with the rarity raised by one; an id that finds no row fails
            // before its cells are compared.
            row.expect("nextUpgradeId", rarity == topRarity ? row["nextUpgradeId"] == "0" : isNextInLine,
                       "must be the same item one rarity up");
        }
        EXPECT_EQ(variants.size(), split(types).size() * topItemLevel * topRarity) << kind << " has a gap";
    }
}

TEST_F(Tables, EveryFloorHasVisibleEnemiesThatCanBeHurt) {
    const auto enemies = rows("enemy");
    for (int floor = 1; floor <= 100; ++floor) {
        expectCandidate(enemies, "an enemy on floor " + to_string(floor), [&](const CheckedRow& row) {
            // Floors divisible by 10 need a boss, the others an enemy that is no boss: a boss
            // whose range covers floor 31 does not fill that floor. A weight of 0 does not count
            // as appearing.
            return (row["class"] == "BOSS") == (floor % 10 == 0) && row.integer("appearWeight") > 0 &&
                   row.covers("minAppearLevel", "maxAppearLevel", floor);
        });
    }
    for (const auto& row : enemies) {
        expectText(row, "name");
        for (const char* column : {"id", "hp", "str"}) row.expectWithin(column, 1, intMax);
        // Stops at 99 percent, so that some part of a hit is left to hurt the enemy.
        for (const char* column : {"physReduce", "magicReduce", "dmgReduction"}) row.expectWithin(column, 0, 99);

        const Row model = table("enemyAnim").findById(row.integer("id"));
        row.expect("id", model && within(model.integer("modelType"), 9, 16), "needs an enemy's model in enemyAnim");
        // The third kind of monster has no pictures below floor 50.
        if (model && model.integer("modelType") == 11) row.expectWithin("minAppearLevel", 50, 99);
    }
}

TEST_F(Tables, MaterialsDropOnEveryFloorAndFillTheShop) {
    const auto materials = rows("material");
    for (const auto& row : materials) {
        row.expectWithin("id", 10001, 10100);
        expectText(row, "name");
        expectPicture(row, "id", "Sprites/Material_assets/material");
        if (isOneOf(row["materialType"], "wood steel stone magicFragment")) {
            row.expectWithin("exchangeType", 0, 2);
            row.expectWithin("exchangeNum", 1, intMax / 10);
        }
    }
    // Goes floor by floor up to 1000 and then in steps of 1000, which reaches 100,000 in about
    // 1,100 checks instead of 100,000.
    for (int floor = 1; floor <= 100'000; floor += floor < 1000 ? 1 : 1000) {
        expectCandidate(materials, "a drop on floor " + to_string(floor), [&](const CheckedRow& row) {
            return dropsFromMonsters(row) && row.covers("minLV", "maxLV", floor);
        });
    }
    // Only each tenth floor is asked for, and only ids from 10021 to 10035 count, which
    // dropsFromMonsters leaves out.
    for (int floor = 10; floor <= 300; floor += 10) {
        expectCandidate(materials, "a badge on floor " + to_string(floor), [&](const CheckedRow& row) {
            return within(row.integer("id"), 10021, 10035) && row.covers("minLV", "maxLV", floor);
        });
    }
    for (int rarity = 1; rarity <= topRarity; ++rarity) {
        expectCandidate(materials, "a material of rarity " + to_string(rarity),
                        [&](const Row& row) { return dropsFromMonsters(row) && row.integer("rarity") == rarity; });
    }
}

TEST_F(Tables, EveryRecipeCanBeGatheredByTheFloorThatDropsItsLevel) {
    constexpr int potionType = 3;
    // Ties a recipe's level to progress: level 3 must be possible by floor 60 and level 10 by
    // floor 200. Potions stop at level 5, thus at floor 100.
    constexpr int floorsPerItemLevel = 20;
    for (int type = 0; type <= potionType; ++type) {
        for (int level = 1; level <= (type == potionType ? topPotionLevel : topItemLevel); ++level) {
            EXPECT_TRUE(canBeForged(type, level, level * floorsPerItemLevel))
                << "forgeMaterial, type " << type << ", level " << level;
        }
    }
    for (const auto& row : rows("forgeMaterial")) {
        // A set, so that a material named twice counts once and the demand is for different
        // materials.
        std::set<int> ids;
        for (const string& entry : split(row["materials"], '|')) ids.insert(std::stoi(entry));
        row.expect("materials", ids.size() == 3 || ids.size() == 4, "must name three or four materials");
    }
}

/// The function that a potion's "special" runs, and how many amounts it is given.
std::pair<string, int> potionFunction(const string& special) {
    // "addHP:50|addMP:30" becomes addHpAndMp with two amounts, "poison:5,3" becomes poison with
    // two, and "damage:40" becomes damage with one. The pair is recognized only with addHP in
    // front.
    const bool isPair = special.starts_with("addHP:") && special.find("|addMP:") != string::npos;
    const bool hasTwoAmounts = isPair || special.find(',') != string::npos;
    return {isPair ? "addHpAndMp" : special.substr(0, special.find(':')), hasTwoAmounts ? 2 : 1};
}

TEST_F(Tables, PotionsNameAFunctionThatFitsTheirUse) {
    // Also joined into oneAmount below, so a lasting potion must have a single amount.
    const string lasting = "addHPPermanent addSTRPermanent addMPPermanent addMgDamagePermanent addExp";
    const string oneAmount = "addHP addMP damage damageAll addHPPercentage " + lasting;
    const string twoAmounts =
        "hpRegenPerTurn mpRegenPerTurn addHpAndMp revive poison poisonAll addStr addDef blind killSelfPoisonAll "
        "damageSelf";
    for (const auto& row : rows("potion")) {
        const auto [function, amounts] = potionFunction(row["special"]);
        const int id = row.integer("id");
        // Must agree with the list of lasting functions: the checks below fail both for a lasting
        // function under another id and for one of these ids with a battle function.
        const bool isLasting = id == 10068 || within(id, 10078, 10092);
        const string target = isOneOf(function, "damageAll poisonAll killSelfPoisonAll damageSelf") ? "NONE"
                              : isOneOf(function, "damage poison blind")                            ? "ENEMY"
                                                                                                    : "HERO";
        row.expect("special", isOneOf(function, amounts == 1 ? oneAmount : twoAmounts),
                   "is no function of its amounts");
        row.expect("special", isOneOf(function, lasting) == isLasting, "must last exactly for the lasting ids");
        row.expect("special", (function == "revive") == within(id, 10040, 10042), "must revive for the reviving ids");
        row.expect("canUseInGame", (row["canUseInGame"] == "1") != isLasting, "must be 1 for battle potions only");
        row.expect("target", row["target"] == target, "must be " + target);
        row.expectWithin("buyPrice-gold", 1, intMax);
        expectText(row, "id", "POTION_NAME_" + row["id"]);
        expectText(row, "des");
        expectPicture(row, "image", "Sprites/PotionImage/");
    }
}

TEST_F(Tables, LastingPotionsComeInTiersOfThreeWeakestFirst) {
    // The mountain's door describes one of each permanent kind by these keys, whatever potion it shows.
    const std::map<string, string> descriptions{{"addHPPermanent", "Potion_DES_19"},
                                                {"addSTRPermanent", "Potion_DES_20"},
                                                {"addMPPermanent", "Potion_DES_21"},
                                                {"addMgDamagePermanent", "Potion_DES_22"}};
    // Takes what follows the colon, so "addExp:100" gives 100. at() throws when there is no colon,
    // and the test then fails instead of reading past the end.
    const auto amountOf = [](const Row& potion) { return std::stoi(split(potion["special"], ':').at(1)); };
    // Takes the ids in five groups: 10078 to 10080, 10081 to 10083 and so on up to 10092. Inside a
    // group each potion must have the function of the first and a larger amount than the one
    // before it.
    for (int first = 10078; first <= 10090; first += 3) {
        const Row weakest = table("potion").findById(first);
        for (int id = first + 1; id < first + 3; ++id) {
            const Row weaker = table("potion").findById(id - 1);
            // Built by hand because findById gives no position in the table; the id names the row
            // in the message instead.
            const CheckedRow potion{table("potion").findById(id), "table potion, id " + to_string(id)};
            potion.expect("special", potionFunction(potion["special"]) == potionFunction(weakest["special"]),
                          "must be of the kind of " + to_string(first));
            potion.expect("special", amountOf(potion) > amountOf(weaker), "must be stronger than " + to_string(id - 1));
        }
    }
    for (const auto& row : rows("potion")) {
        const auto found = descriptions.find(potionFunction(row["special"]).first);
        // Runs over the whole table and not just the groups. A function that is not in the map,
        // such as addExp, may have any description.
        if (found != descriptions.end()) row.expect("des", row["des"] == found->second, "must be " + found->second);
    }
}

TEST_F(Tables, ChestsTheForgeAndTheShopAlwaysFindAPotion) {
    const auto expectPotion = [](const string& column, int value) {
        expectCandidate(rows("potion"), "a potion of " + column + " " + to_string(value), [&](const Row& row) {
            // Potions 10078 to 10089 do not count, so a level or rarity found only among them
            // fails; 10090 to 10092 still do.
            return row.integer(column) == value && !within(row.integer("id"), 10078, 10089);
        });
    };
    for (int level = 1; level <= topPotionLevel; ++level) expectPotion("level", level);
    for (int rarity = 3; rarity <= topRarity; ++rarity) expectPotion("rarity", rarity);
}

TEST_F(Tables, RelicsRaiseABonusWithEveryUpgrade) {
    const string bonuses = "addHPPercentage addSTRPercentage addMPPercentage addMgDamagePercentage addGoldPercentage";
    for (const auto& row : rows("relic")) {
        const auto effect = split(row["special"], ':');
        // The size is checked before the pieces are read. The last digit alone decides on the
        // multiple of 10: "addGoldPercentage:20" passes and "addGoldPercentage:25" does not.
        row.expect("special", effect.size() == 2 && isOneOf(effect[0], bonuses) && effect[1].ends_with('0'),
                   "must be a bonus and a multiple of 10");
        row.expectWithin("rarity", 1, topRarity);
        expectText(row, "id", "RELIC_NAME_" + row["id"]);
        expectText(row, "des");
        expectPicture(row, "image", "Sprites/RelicImage/");
        expectPicture(row, "index", "Sprites/RelicImage/relic_");
    }
}

TEST_F(Tables, AchievementsWatchACounterThatExists) {
    const string counters =
        "login killEnemy killBoss forgeEquip forgePotion usePotion ownKnight ownKnightFightForce ownEquip "
        "finishTarget earnGold earnGem castleLv passLv";
    for (const auto& row : rows("achievement")) {
        row.expect("achieveType", isOneOf(row["achieveType"], counters), "is no counter");
        // A castle goal stops at 30, the same limit as in castle missions; the other goals stay
        // below the largest int.
        row.expectWithin("achieveNum", 1, row["achieveType"] == "castleLv" ? 30 : 1'000'000'000);
        expectText(row, "id", "ACHI_NAME_" + row["id"]);
        expectText(row, "des");
        expectReward(row);
    }
}

TEST_F(Tables, QuestsAreInOrderAndCanBeMetWhereTheyAreOffered) {
    constexpr int guideQuests = 5;
    constexpr int firstCouncilId = 12013;
    const auto quests = rows("target");
    int position = 0;
    for (const auto& row : quests) {
        const bool isGuide = position < guideQuests;
        // The id follows from the position, which forbids gaps and swaps: positions 0 to 4 need
        // 11001 to 11005, position 5 needs 12001, and position 17 is 12013, the first for the
        // council.
        const int id = isGuide ? 11001 + position : 12001 + position - guideQuests;
        ++position;
        row.expectWithin("id", id, id);
        expectText(row, "name");
        expectText(row, "description");
        expectDialog(row, "dialog");
        expectDialog(row, "dialog_complete");
        expectReward(row);

        // Guide quests are judged at floor 20, where the forge is open, and the others at the
        // lowest floor on which they can be offered, where the least is within reach. The castle
        // counts as fully built at 30 for both.
        const Progress progress{isGuide ? 20 : std::max(1, row.integer("requireMinCondition")), 30};
        row.expect("mission", canBeMet(row, progress), "cannot be met");
        if (id >= firstCouncilId && row["type"] == "items") {
            const string word = split(row["mission"], ',').at(0);
            row.expect("mission", isOneOf(word, "material potion castleLv passLv"), "is not for the council");
        }
    }
    for (int floor = 0; floor <= 500; ++floor) {
        expectCandidate(quests, "a petition to any castle on floor " + to_string(floor), [&](const CheckedRow& row) {
            // One and the same quest must cover the floor and accept castles from level 1 to 30,
            // so that a petition can be found whatever the castle's level.
            return row.integer("id") >= firstCouncilId &&
                   row.covers("requireMinCondition", "requireMaxCondition", floor) &&
                   row.integer("castleLevelMin") <= 1 && row.integer("castleLevelMax") >= 30;
        });
    }
}

TEST_F(Tables, EveryMainTargetCanBeMetWhenItComesUp) {
    // Lives outside the loop, so each target is judged by what the targets before it have brought
    // about. The order of the rows therefore matters.
    Progress progress;
    for (const auto& row : rows("mainTarget")) {
        row.expect("mission", canBeMet(row, progress), "cannot be met on floor " + to_string(progress.floor));
        row.expectWithin("scene", -1, 5);
        expectText(row, "description");
        if (!row["dialog_complete"].empty()) expectDialog(row, "dialog_complete");
        expectReward(row);

        for (const Language language : {Language::English, Language::SimplifiedChinese, Language::TraditionalChinese}) {
            // Set before the sheet is filled, so that the description is made in the language
            // under test.
            setLanguage(language);
            QuestSheet sheet;
            sheet.readQuest(row, QuestReader::MainTarget, 0);
            // Counts decoded characters and not bytes, since a Chinese character takes three bytes
            // in UTF-8 and would otherwise use up the bar three times as fast.
            row.expect("description", decodeUtf8(sheet.targetDes).size() <= 19,
                       "must fit the bar's 19 characters: " + sheet.targetDes);
        }
        setLanguage(Language::English);

        const auto mission = split(row["mission"], ',');
        // Comes after the checks, so a target cannot count on its own result. After "passLv,0,20"
        // the floor is 20, and the next row may ask for the forge.
        if (mission.at(0) == "passLv") progress.floor = std::stoi(mission.at(2));
        if (mission.at(0) == "castleLv") progress.castleLevel = std::stoi(mission.at(2));
    }
}

}  // namespace
}  // namespace game
