/*
 * Translates experience into levels and limits it by stars. Below flatLevelsExp the answers come
 * from the "knightLvUp" table through tableLevel; from there on they are plain arithmetic with a
 * fixed cost per level. Stars set the level cap, the cap sets the highest experience, and
 * addKnightExp stops there.
 */
#include "knights/rules/levels.h"

#include <algorithm>

#include "frame/rules/localization.h"
#include "knights/rules/roster.h"

namespace game::SDDataManager {
namespace {

// From here on the table ends and every level costs the same.
constexpr int flatLevelsFrom = 60;
// The total experience at which level 60 begins.
constexpr int flatLevelsExp = 192450;

// The defaults are the answer when no row of the table reaches the experience.
struct TableLevel {
    int level = flatLevelsFrom;
    Number earned;
    Number span;
};

// "allExp" is the total at which a level ends, and that total already belongs to the next level.
// With rows ending at 100 and 250, 100 is the second level with 0 earned, and 130 has 30 earned.
// The rows must ascend, as the first match wins.
TableLevel tableLevel(const Number& exp) {
    int levelStart = 0;
    for (const Row& row : ReadFromCSV("knightLvUp")) {
        const int levelEnd = row.integer("allExp");
        if (levelEnd > exp) return {row.integer("lv"), exp - levelStart, row.number("reqExp")};
        levelStart = levelEnd;
    }
    return {};
}

}  // namespace

int getLevelByExp(const Number& exp) {
    if (exp < flatLevelsExp) return tableLevel(exp).level;
    // Rounding to thousandths of a level makes each of these levels begin 7 points early.
    constexpr int expPerThousandth = SDConstants::reqExpAfterLv60 / 1000;
    return flatLevelsFrom + Number::ConvertNumberToInt((exp - flatLevelsExp) / expPerThousandth) / 1000;
}

Number getCurrentLvExp(const Number& exp) {
    if (exp < flatLevelsExp) return tableLevel(exp).earned;
    return exp - ((getLevelByExp(exp) - flatLevelsFrom) * SDConstants::reqExpAfterLv60 + flatLevelsExp);
}

Number getNextLvExp(const Number& exp) {
    return exp < flatLevelsExp ? tableLevel(exp).span : SDConstants::reqExpAfterLv60;
}

// `lv` is a star number here: 1 star allows level 20, 5 stars 60, 6 stars 80.
int getMaxLvByRarity(int lv) {
    return lv <= maxPlainStars ? 10 * lv + 10 : 20 * lv - 40;
}

// The cap's level begins where the row before it ends, hence `cap - 1`. Six stars need 80 − 60 =
// 20 flat levels on top of flatLevelsExp.
Number getMaxExpByLv(int lv) {
    const int cap = getMaxLvByRarity(lv);
    if (lv > maxPlainStars) return Number(cap - flatLevelsFrom) * SDConstants::reqExpAfterLv60 + flatLevelsExp;
    for (const Row& row : ReadFromCSV("knightLvUp")) {
        if (row.integer("lv") == cap - 1) return row.number("allExp");
    }
    return {};
}

bool checkKnightsMaxExp(int heroHashcode) {
    const Knight knight = GetHeroOwnedByHashcode(heroHashcode);
    return knight->n_exp.number() >= getMaxExpByLv(starsOf(*knight));
}

// Experience beyond the cap is lost: 10 points below it, a gain of 50 adds 10.
void addKnightExp(int heroHashcode, const Number& expAdd) {
    const Knight knight = GetHeroOwnedByHashcode(heroHashcode);
    knight->n_exp = std::min(knight->n_exp.number() + expAdd, getMaxExpByLv(starsOf(*knight)));
}

// Promotions are counted from 1 under their own text, so 7 stars show as 2.
std::string getStarNumName(int lv) {
    return lv <= maxPlainStars ? cat(T("C7ShareText19"), lv) : cat(T("C7ShareText18"), lv - maxPlainStars);
}

int getMaxKnightLevel() {
    return player().league->maxKnightHireLevel;
}

}  // namespace game::SDDataManager
