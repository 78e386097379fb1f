/*
 * Answers two form paths, one with switches taken from the settings and one that redeems gift
 * codes, each code once for as long as the database keeps its table of used ones.
 */
#include "desktop/services/routes.h"

namespace desktop {
namespace {

using nlohmann::json;

enum RedeemResult { Redeemed = 0, UnknownCode = 1, AlreadyUsed = 2 };

json switches(const platform::StandIns& options) {
    const auto word = [&](std::size_t index) { return options.switches[index] ? "ON" : "OFF"; };
    return {{"resultCode", 0}, {"key1", word(0)}, {"key2", word(1)}, {"key3", word(2)}, {"jumpUrl", options.jumpUrl}};
}

json redeem(Database& database, const platform::StandIns& options, const std::string& code) {
    const auto gift = options.giftCodes.find(code);
    // A code missing from the settings never reaches the table, and an empty one counts as unknown
    // even if the settings list it.
    if (code.empty() || gift == options.giftCodes.end()) return {{"resultCode", UnknownCode}};
    // The primary key decides: inserting a code already there is ignored and returns no row, so a
    // second `redeem` answers 2.
    if (database.run("INSERT OR IGNORE INTO used_gift_codes VALUES (?) RETURNING 1", {code}).empty()) {
        return {{"resultCode", AlreadyUsed}};
    }
    return {{"resultCode", Redeemed}, {"type", gift->second}};
}

}  // namespace

void serveParameters(Routes& routes, Context& context) {
    // The handlers keep these references, so the context must outlive the routes.
    Database& database = context.database;
    const platform::StandIns& options = context.settings.standIns;
    database.setUp("CREATE TABLE IF NOT EXISTS used_gift_codes (code TEXT PRIMARY KEY)");

    routes.form("/tamberluxstudio/tamberlux/cross", [&](const Form& form) {
        return form.text("appName") == "quillmarch" ? switches(options) : json{{"resultCode", 1}};
    });
    routes.form("/tamberluxstudio/tamberlux/verify",
                [&](const Form& form) { return redeem(database, options, form.text("redeemCode")); });
}

}  // namespace desktop
