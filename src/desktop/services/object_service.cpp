#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "desktop/services/routes.h"
#include "engine/core/log.h"

namespace desktop {
namespace {

using nlohmann::json;

constexpr std::size_t longestName = 64;

/// Class and field names are plain words; a field name becomes part of a JSON path.
const std::string& checkedName(const std::string& name) {
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) != 0 || letter == '_'; };
    if (name.empty() || name.size() > longestName || !std::ranges::all_of(name, plain)) throw Refusal("bad name");
    return name;
}

/// An integer as the game writes one: digits alone, which fit in 64 bits with a sign. A fraction, an exponent or a
/// truth value is refused, since turning one into an integer would round it to some other object or count.
bool isWholeNumber(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() ||
            value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
}

std::int64_t wholeNumber(const json& request, const char* key) {
    const json& value = request.at(key);
    if (!isWholeNumber(value)) throw Refusal(std::string(key) + " is not a whole number in range");
    return value.get<std::int64_t>();
}

const json& checkedFields(const json& fields) {
    if (!fields.is_object()) throw Refusal("fields is not an object");
    for (const auto& [name, value] : fields.items()) {
        checkedName(name);
        if (!value.is_string() && !isWholeNumber(value)) throw Refusal("a field is neither text nor whole number");
    }
    return fields;
}

/// What the game looks objects up by, and which of their fields it reads.
struct Lookup {
    std::string_view className, field;
    /// Empty for all of them.
    std::vector<std::string_view> shown;

    /// What an object holds in the field, as the index of this look-up keeps it. Class and field are plain words of
    /// the table below, never a caller's.
    std::string value() const { return fmt::format("json_extract(fields, '$.{}')", field); }
    std::string index() const { return fmt::format("objects_by_{}_{}", className, field); }
};

/// A player's own object, the inviter behind a code, whose count of invites the game raises (and who learns
/// nothing else of that player), and the operator's parameters.
const Lookup lookups[] = {
    {"gameData", "userName", {}},
    {"gameData", "inviteCode", {"inviteCodeNum"}},
    {"gameParam", "Param", {}},
};

json shownFields(const Lookup& lookup, const std::string& stored) {
    json fields = json::parse(stored);
    if (lookup.shown.empty()) return fields;
    json shown = json::object();
    for (const std::string_view name : lookup.shown) {
        if (const auto field = fields.find(name); field != fields.end()) shown[std::string(name)] = *field;
    }
    return shown;
}

/// The game reads only the first object found, so that is all an answer holds. Holds the lock that every other request
/// takes only while it reads the object: the answer, which may be large, is built without it.
json query(Context& context, const json& request) {
    const auto className = request.at("class").get<std::string>();
    const auto field = request.at("field").get<std::string>();
    const auto value = request.at("value").get<std::string>();
    const auto lookup = std::ranges::find_if(
        lookups, [&](const Lookup& known) { return known.className == className && known.field == field; });
    if (lookup == std::end(lookups)) throw Refusal("objects cannot be looked up by this field", 403);

    json results = json::array();
    // An empty value would find the oldest object that holds the field empty, which may be anyone's.
    if (value.empty()) return {{"results", results}};
    // In the words of the look-up's index, which holds the objects in the order they were made: the first that
    // matches is read, and no other. Where the index could not be made, every object is read until one matches.
    const std::string statement =
        fmt::format("SELECT id, updated, fields FROM objects WHERE class = '{}' AND {} = ? ORDER BY id LIMIT 1",
                    lookup->className, lookup->value());
    std::vector<Database::Row> rows;
    {
        const std::scoped_lock lock(context.oneAtATime);
        rows = context.database.run(statement.c_str(), {value});
    }
    // Moved into place, where a list of braces would copy the fields, which may be large, and then the results.
    for (const auto& row : rows) {
        json& found = results.emplace_back(json::object());
        found["id"] = std::stoll(row[0]);
        found["updatedAt"] = std::stoll(row[1]);
        found["fields"] = shownFields(*lookup, row[2]);
    }
    json answer = json::object();
    answer["results"] = std::move(results);
    return answer;
}

/// Only the fields sent are overwritten, so a friend who raises an invite count cannot undo an upload.
json save(Database& database, std::int64_t now, const json& request) {
    const auto className = request.at("class").get<std::string>();
    // The parameters of the game belong to the operator.
    if (className != "gameData") throw Refusal("this class cannot be written", 403);
    const std::string fields = checkedFields(request.at("fields")).dump();
    const auto saved = request.contains("id")
                           ? database.run(
                                 "UPDATE objects SET fields = json_patch(fields, ?), updated = ? WHERE id = ? AND "
                                 "class = ? RETURNING id",
                                 {fields, now, wholeNumber(request, "id"), className})
                           : database.run("INSERT INTO objects (class, updated, fields) VALUES (?, ?, ?) RETURNING id",
                                          {className, now, fields});
    if (saved.empty()) throw Refusal("no such object", 404);
    return {{"id", std::stoll(saved[0][0])}, {"updatedAt", now}};
}

void storeGameParam(Context& context) {
    const platform::StandIns& options = context.settings.standIns;
    const json fields = {
        {"Param", "ALL"}, {"state", options.invitesOpen ? 1 : 0}, {"inviteRewardGemNum", options.inviteRewardGems}};
    // Objects made by players count from 1.
    context.database.setUp("INSERT OR REPLACE INTO objects VALUES (0, 'gameParam', ?, ?)",
                           {context.unixNow(), fields.dump()});
}

}  // namespace

void serveObjects(Routes& routes, Context& context) {
    Database& database = context.database;
    database.setUp(
        "CREATE TABLE IF NOT EXISTS objects (id INTEGER PRIMARY KEY, class TEXT, updated INTEGER, fields TEXT)");
    // Each look-up has an index of its own, which a database made before is given as the services start. An object
    // whose fields are no JSON, as damage within its text that the check of every page cannot see leaves it, keeps the
    // index from being made: the services serve all the same, and try again at their next start.
    for (const Lookup& lookup : lookups) {
        try {
            database.setUp(fmt::format("CREATE INDEX IF NOT EXISTS {} ON objects ({}) WHERE class = '{}'",
                                       lookup.index(), lookup.value(), lookup.className)
                               .c_str());
        } catch (const Database::Unstored&) {
            throw;
        } catch (const std::runtime_error& error) {
            engine::logWarning(fmt::format("{} cannot be made ({}): the local services look up {} by {} without it",
                                           lookup.index(), error.what(), lookup.className, lookup.field));
        }
    }
    storeGameParam(context);

    routes.backend(
        "/backend/query", [&](const json& request) { return query(context, request); }, Routes::Locking::ByHandler);
    routes.backend("/backend/save", [&](const json& request) { return save(database, context.unixNow(), request); });
}

}  // namespace desktop
