/*
 * Turns the text of a potion's "special" cell into an effect, and applies the permanent ones to a
 * knight. Both parsers cut the text with `splitSpecial` and scale amounts by `magicFactor`, so a
 * parsed value already holds the party's bonus at that moment. For a permanent potion, the table
 * `boosts` ties each function name to what stores it, what raises a base stat and what reads the
 * live stat. `gainFor` previews the change without storing anything, and `giveTo` stores it.
 */
#include "forge/rules/potion_effects.h"

#include "frame/rules/numeric.h"
#include "home/rules/progress.h"
#include "knights/rules/basic_property.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"

namespace game {
namespace {

/// Stands for "all of it", so no bonus raises it.
constexpr int unlimitedAmount = 9999;
constexpr int unknownPotionGain = 100;

// The bonus is a percentage: 20 gives a factor of 1.2.
float magicFactor() {
    return 1 + static_cast<float>(SDDataManager::getMgDmgPerc()) / 100;
}

struct Boost {
    std::string_view function;
    void (*store)(int heroHashcode, const Number& amount);
    void (*raise)(BaseStats& base, int amount);
    Number (*read)(const StatBlock& stats);
};

// clang-format off
constexpr Boost boosts[] = {
    {"addHPPermanent", SDDataManager::addHeroPermanentHp,
     [](BaseStats& base, int amount) { base.hp += amount; }, [](const StatBlock& stats) { return stats.HP; }},
    {"addSTRPermanent", SDDataManager::addHeroPermanentStr,
     [](BaseStats& base, int amount) { base.str += amount; }, [](const StatBlock& stats) { return stats.STR; }},
    {"addDEFPermanent", SDDataManager::addHeroPermanentDef,
     [](BaseStats& base, int amount) { base.def += amount; }, [](const StatBlock& stats) { return Number(stats.DEF); }},
    {"addMPPermanent", SDDataManager::addHeroPermanentMp,
     [](BaseStats& base, int amount) { base.mp += amount; }, [](const StatBlock& stats) { return stats.MP; }},
    {"addMgDamagePermanent", SDDataManager::addHeroPermanentMgDamage,
     [](BaseStats& base, int amount) { base.mgDamage += amount; }, [](const StatBlock& stats) { return stats.MGDamage; }},
};
// clang-format on

const Boost* boostOf(std::string_view function) {
    // Names must match exactly. Null means that the function is no stat boost, which callers have
    // to handle.
    const auto* found = std::ranges::find(boosts, function, &Boost::function);
    return found == std::end(boosts) ? nullptr : found;
}

StatBlock liveStats(const QVRHeroData& knight, const ROHeroData& base) {
    StatBlock stats;
    stats.initHeroData(careerOf(knight.id), SDDataManager::getLevelByExp(knight.n_exp.number()), base, knight.wakeNum);
    stats.addRelicEffect();
    return stats;
}

}  // namespace

// An empty text gives no parts at all. A part without a colon becomes a name with an empty value.
std::vector<SpecialPart> splitSpecial(std::string_view text) {
    std::vector<SpecialPart> parts;
    for (const auto piece : std::views::split(text, '|')) {
        const std::string part(piece.begin(), piece.end());
        const std::size_t colon = part.find(':');
        parts.push_back({part.substr(0, colon), colon == std::string::npos ? "" : part.substr(colon + 1)});
    }
    return parts;
}

std::optional<BattlePotion> BattlePotion::parse(std::string_view special) {
    const std::vector<SpecialPart> parts = splitSpecial(special);
    if (parts.empty() || parts.size() > 2) return std::nullopt;
    const auto& [name, value] = parts.front();
    // Two parts are one potion with two amounts, both scaled: at a bonus of 20,
    // "addHP:100|addMP:50" becomes `addHpAndMp` with 120 and 60. The second part's name is
    // dropped.
    if (parts.size() == 2) {
        return BattlePotion{name == "addHP" ? "addHpAndMp" : name, Number(value) * magicFactor(),
                            Number(parts[1].value) * magicFactor()};
    }
    const std::size_t comma = value.find(',');
    const Number first(value.substr(0, comma));
    // A percentage of health is left as written, while other single amounts are scaled.
    if (comma == std::string::npos)
        return BattlePotion{name, name == "addHPPercentage" ? first : first * magicFactor()};

    const std::string rest = value.substr(comma + 1);
    // With a comma, only the first number can be scaled. The second stays as written, and anything
    // after a further comma is ignored.
    const bool unscaled = first == unlimitedAmount || name == "addDef" || name == "blind";
    return BattlePotion{name, unscaled ? first : first * magicFactor(), Number(rest.substr(0, rest.find(',')))};
}

PermanentPotion PermanentPotion::parse(std::string_view special) {
    const std::vector<SpecialPart> parts = splitSpecial(special);
    if (parts.empty()) return {};
    // Scaled first and rounded once: 15 at a bonus of 20 gives 18.
    return {parts[0].name, roundToInt(magicFactor() * static_cast<float>(SDDataManager::getInteger(parts[0].value)))};
}

Number PermanentPotion::gainFor(int heroHashcode) const {
    const Boost* boost = boostOf(potionFuncionName);
    // Experience has no live stat to compare, so its gain is the amount itself. Other unknown
    // names report a fixed number.
    if (!boost) return potionFuncionName == "addExp" ? param : unknownPotionGain;

    const Knight knight = SDDataManager::GetHeroOwnedByHashcode(heroHashcode);
    ROHeroData base = boostedBaseStats(*knight);
    // Defence starts from 0 in both computations, so its gain is measured from there and not from
    // the knight's own value. `base` is a local copy, and the knight's record stays as it is.
    base.def = 0;
    const StatBlock originTrainHero = liveStats(*knight, base);
    boost->raise(base, param);
    const StatBlock afterTrainHero = liveStats(*knight, base);
    return boost->read(afterTrainHero) - boost->read(originTrainHero);
}

void PermanentPotion::giveTo(int heroHashcode) const {
    // Stores `param` and not the result of `gainFor`, which already includes the multipliers. A
    // name that is neither a boost nor "addExp" changes nothing.
    if (const Boost* boost = boostOf(potionFuncionName)) boost->store(heroHashcode, param);
    if (potionFuncionName == "addExp") SDDataManager::addKnightExp(heroHashcode, param);
}

}  // namespace game
