/*
 * Reads comma-separated tables from the assets and keeps those of a fixed list in the gateway's
 * cache, so that each is parsed once. The preload walks that list through the same function that
 * other callers use, so whoever asks first fills the cache. Animation tables differ only in a
 * folder prefix on their name.
 */
#include "data/rules/tables.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/rules/data_gateway.h"
#include "engine/core/assets.h"
#include "frame/rules/csv.h"
#include "frame/rules/numeric.h"

namespace game {
namespace {

/// In the order of the preload.
constexpr auto cachedTables = std::to_array<std::string_view>({
    "achievement",
    "armor",
    "decoration",
    "enemy",
    "femaleHeadOffset",
    "femaleNames",
    "forgeLvUp",
    "forgeMaterial",
    "handheld",
    "maleHeadOffset",
    "maleNames",
    "material",
    "knightLvUp",
    "potion",
    "relic",
    "stone",
    "target",
    "animation/enemyAnim",
    "animation/knightAnim0",
    "animation/knightAnim1",
    "animation/knightAnim2",
    "animation/knightAnim3",
    "animation/knightAnim4",
    "animation/knightAnim5",
    "animation/knightAnim6",
    "animation/knightAnim7",
    "animation/knightAnim8",
    "mainTarget",
});

std::string inAnimationFolder(std::string_view filename) {
    return std::string("animation/").append(filename);
}

}  // namespace

// The list holds animation tables with their folder, so "animation/knightAnim0" is cached, while a
// plain "knightAnim0" would not be. A read that throws leaves the cache as it was, and the next
// call tries again.
Table SDDataManager::ReadFromCSV(std::string_view filename) {
    auto& cache = DataGateway::Instance().tables;
    if (const auto found = cache.find(filename); found != cache.end()) return found->second;
    Table table = ReadDataFromCSV(filename);
    if (std::ranges::count(cachedTables, filename) != 0) cache.emplace(filename, table);
    return table;
}

Table SDDataManager::ReadAnimFromCSV(std::string_view filename) {
    return ReadFromCSV(inAnimationFolder(filename));
}

// "armor" is read from "Data/armor.csv".
Table SDDataManager::ReadDataFromCSV(std::string_view filename) {
    const std::string path = "Data/" + std::string(filename) + ".csv";
    const std::optional<std::string> text = world().assets().read(path);
    if (!text) throw std::runtime_error("no table " + path);
    return ROHelper::ConvertCsvListToDictWithAttributes(ReadCsvRows(*text));
}

Table SDDataManager::ReadAnimDataFromCSV(std::string_view filename) {
    return ReadDataFromCSV(inAnimationFolder(filename));
}

int SDDataManager::getInteger(std::string_view s) {
    return parseInt(s).value_or(0);
}

Routine DataGateway::IELoadFileAsynchronously() {
    // A table that was asked for before its turn is kept, so that references into it stay valid.
    for (const std::string_view name : cachedTables) {
        // The result is dropped: the call is made to fill the cache.
        SDDataManager::ReadFromCSV(name);
        // Waiting after each table spreads the parsing out instead of doing it in one go.
        co_await seconds(SDConstants::READ_CSV_TIME);
    }
}

}  // namespace game
