#pragma once

#include <string>
#include <vector>

#include "frame/rules/number.h"
#include "knights/rules/basic_property.h"

// Knights that the player does not own yet: how they are drawn, what they cost, and how they join.
namespace game {

struct Recruit {
    int id = 0;
    /// 1 to 5.
    int rarity = 1;
    Number exp;
    int extraStars = 0;
};

/// What potions have added to a knight for good.
struct PotionBoosts {
    Number hp;
    Number mp;
    Number str;
    Number mgDamage;
};

namespace hiring {

inline constexpr int tenPullSize = 10;

/// In ascending order.
std::vector<int> hireableCareers();
int drawCareer();
int drawKnightId(int career, int rarity);
/// A recruit's experience when its career can be hired up to rarity `maxUnlockLv`.
Number getRandomExpByLevel(int maxUnlockLv);

/// `rarity` names the hire: 3 is the daily one, mostly of two stars; 4 gives three to five stars; 5 gives five.
Recruit drawRareKnight(int rarity);
/// Three to five stars each, and one of five at least.
std::vector<Recruit> drawTenRareKnights();
/// Five stars each. One time in three, one of them has six.
std::vector<Recruit> drawTenStar5Knights();

/// The stats at the recruit's level, without extra stars and before relics.
StatBlock recruitStats(const Recruit& recruit, int wakeNum = 0, const PotionBoosts& boosts = {});
Number getBuyPriceGold(const Number& hp, const Number& mp, const Number& atk, const Number& mgDamage, int rate, int lv,
                       int star);

/// Adds the knight to the roster, room or not, and gives its hash code.
int enlist(const Recruit& recruit, const std::string& name, const Number& fightForce);
/// Counts a hire for the quests and the achievements.
void countHire(const Recruit& recruit);
/// Enlists and counts the knights of a ten-pull, and gives their hash codes.
std::vector<int> enlistTen(const std::vector<Recruit>& recruits);

}  // namespace hiring
}  // namespace game
