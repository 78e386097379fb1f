/*
 * Keeps track of the lasting purchases and applies their effects to the player's record. Relics
 * are found by id, while rides, tools and statues are chosen by a plain number that is turned into
 * a field or list entry here. A relic's effect text is split at its colon: getRelicValue reads the
 * part after it, and addRelicBonus uses the part before it to pick the function to call.
 */
#include "home/rules/relics.h"

#include <algorithm>
#include <array>

#include "home/rules/progress.h"
#include "knights/rules/roster.h"

namespace game::SDDataManager {
namespace {

constexpr std::size_t relicsOnOffer = 3;
constexpr int maxKnightPlaceTools = 9;
constexpr int placesPerTool = 3;

struct RelicEffect {
    std::string_view kind;
    void (*raise)(int percent);
};

// A new kind of effect needs a row here; addRelicBonus ignores a kind that it does not find.
constexpr std::array<RelicEffect, 5> relicEffects{{
    {"addHPPercentage", addHpPerc},
    {"addSTRPercentage", addStrPerc},
    {"addMPPercentage", addMpPerc},
    {"addMgDamagePercentage", addMgDmgPerc},
    {"addGoldPercentage", addGoldPerc},
}};

std::vector<Record<QVRRelicData>> relicsWhereOwned(bool owned) {
    std::vector<Record<QVRRelicData>> found;
    for (const auto& relic : getRelics()) {
        if (relic->isOwned == owned) found.push_back(relic);
    }
    return found;
}

ReferenceField<QVRRelicData>* rideField(int type) {
    const std::array fields{&player().ride1, &player().ride2, &player().ride3};
    return type >= 0 && type < std::ssize(fields) ? fields.at(type) : nullptr;
}

// The order must follow ToolType. addKnightNum is a count and has no entry, so callers branch off
// before this; its number, 6, would make at() throw.
BoolField& toolFlag(int type) {
    QVRPlayerData& p = player();
    return *std::array{&p.keepJob, &p.keepForge, &p.keepDeco, &p.keepKnightsLv, &p.keepCoin, &p.upStarKey}.at(type);
}

}  // namespace

std::vector<Record<QVRRelicData>> getRelicsOwned() {
    return relicsWhereOwned(true);
}

std::vector<Record<QVRRelicData>> getRelicsNotOwned() {
    auto relics = relicsWhereOwned(false);
    // The smaller size matters when fewer than three are left, as resize would otherwise pad the
    // list with empty records.
    relics.resize(std::min(relics.size(), relicsOnOffer));
    return relics;
}

void setRelicOwned(int id) {
    for (const auto& relic : getRelics()) {
        if (relic->id == id) relic->isOwned = true;
    }
}

void addRelicOwnedLevel(int id) {
    for (const auto& relic : getRelics()) {
        if (relic->id == id) ++relic->upLv;
    }
}

// "addHPPercentage:15" gives 15, and a text without a colon gives 0.
int getRelicValue(std::string_view special) {
    const std::size_t colon = special.find(':');
    return colon == std::string_view::npos ? 0 : getInteger(special.substr(colon + 1));
}

void addRelicBonus(std::string_view special, int percent) {
    const auto effect = std::ranges::find(relicEffects, special.substr(0, special.find(':')), &RelicEffect::kind);
    if (effect != relicEffects.end()) effect->raise(percent);
}

Record<QVRRelicData> getRide(int type) {
    const auto* field = rideField(type);
    return field ? field->get() : nullptr;
}

void setRideOwned(int type) {
    auto* field = rideField(type);
    // Types count from 0 but the records from 1, so ride type 0 opens record 1.
    if (!field) return;
    *field = openRecord<QVRRelicData>("RelicRide", type + 1);
    (*field)->isOwned = true;
}

void addRideLevel(int type) {
    if (const auto ride = getRide(type)) ++ride->upLv;
}

bool isSpecialToolOwned(int type) {
    if (static_cast<ToolType>(type) == ToolType::addKnightNum) return player().addKnightNum >= maxKnightPlaceTools;
    return toolFlag(type);
}

void setSpecialToolOwned(int type) {
    if (static_cast<ToolType>(type) == ToolType::addKnightNum) {
        ++player().addKnightNum;
        changeMaxKnightHireNum(placesPerTool);
    } else {
        toolFlag(type) = true;
    }
}

Record<QVRStatueData> getStatueByIndex(int index) {
    // The statue's own index field decides, not its place in the list; the place is used only when
    // no statue bears that index.
    const auto statue = player().statues.find([index](const auto& listed) { return listed->index == index; });
    return statue ? statue : player().statues[index];
}

// The big statue, index 0, is left out. At level 3 the limit is 30, so one small statue at 29
// makes this false; with no small statues it is true.
bool chekAllSmallStatueMaxLv(int currLv) {
    return !player().statues.find(
        [currLv](const auto& statue) { return statue->index >= 1 && statue->upLv < getSmallStatueMaxLv(currLv); });
}

}  // namespace game::SDDataManager
