#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <vector>

#include "desktop/services/routes.h"

namespace desktop {
namespace {

using nlohmann::json;

enum OrderState : std::int64_t { Unpaid = 1, Paid = 2, Delivered = 3 };

/// Orders that one user may have, whatever their state: ten a day for three years. Anyone may open orders for any user
/// without the key, and every store opening lists all of them.
constexpr std::int64_t mostOrders = 10'000;

/// Games remember the ids they have granted, so an id must not come again even after the database was deleted.
std::string newOrderId(const Context& context) {
    return fmt::format("{}{:010}", context.unixNow(), std::random_device()());
}

json openOrder(Context& context, const Form& form) {
    const std::int64_t product = form.number("productID");
    const std::string& user = form.text("userID");
    if (product <= 0) return {{"state", 0}};
    if (std::stoll(context.database.run("SELECT count(*) FROM orders WHERE user = ?", {user}).at(0).at(0)) >=
        mostOrders) {
        throw Refusal(fmt::format("this user has {} orders, as many as one may have", mostOrders), 409);
    }
    const std::string id = newOrderId(context);
    context.database.run("INSERT INTO orders VALUES (?, ?, ?, ?)", {id, user, product, Unpaid});
    return {{"state", 1}, {"data", {{"orderID", id}}}};
}

json payOrder(Database& database, const Form& form) {
    const auto paid = database.run("UPDATE orders SET state = ? WHERE id = ? AND state = ? RETURNING 1",
                                   {Paid, form.text("orderID"), Unpaid});
    return {{"resultCode", paid.empty() ? 404 : 200}};
}

/// Confirms a paid order as often as it is asked: the first answer may have been lost on its way.
json verifyOrder(Database& database, const Form& form) {
    const auto paid = database.run("UPDATE orders SET state = ? WHERE id = ? AND user = ? AND state >= ? RETURNING 1",
                                   {Delivered, form.text("orderID"), form.text("userID"), Paid});
    return {{"resultCode", paid.empty() ? 404 : 200}};
}

/// Written out as the orders are read, with nothing made for each but its text: the list of as many orders as a user
/// may have, built as a JSON value first, held up the saves behind it many times as long.
Routes::Answered listOrders(Context& context, const Form& form) {
    std::string text = R"({"data":[)";
    std::size_t count = 0;
    // Ids and states are digits as the services write them, which need no escaping.
    const auto quote = [&text](std::string_view value) {
        if (std::ranges::all_of(value, [](char character) { return character >= '0' && character <= '9'; })) {
            ((text += '"') += value) += '"';
        } else {
            text += json(value).dump(-1, ' ', false, json::error_handler_t::replace);
        }
    };
    {
        const std::scoped_lock lock(context.oneAtATime);
        context.database.read(
            "SELECT id, product, state FROM orders WHERE user = ? ORDER BY rowid", {form.text("userID")},
            [&](std::span<const std::string_view> row) {
                std::int64_t product = 0;
                if (std::from_chars(row[1].data(), row[1].data() + row[1].size(), product).ec != std::errc()) {
                    throw std::runtime_error("an order's product is not a number");
                }
                text += count++ == 0 ? R"({"orderID":)" : R"(,{"orderID":)";
                quote(row[0]);
                text += R"(,"productID":)";
                text += std::to_string(product);
                text += R"(,"state":)";
                quote(row[2]);
                text += '}';
            });
    }
    text += R"(],"size":)" + std::to_string(count) + '}';
    return Written{std::move(text)};
}

}  // namespace

void servePayments(Routes& routes, Context& context) {
    Database& database = context.database;
    database.setUp(
        "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, user TEXT, product INTEGER, state INTEGER)");
    // A database made before has none, and is given it as the services start.
    database.setUp("CREATE INDEX IF NOT EXISTS orders_by_user ON orders (user)");

    routes.form("/tamberluxstudio/pay/getOrderIDByTime", [&](const Form& form) { return openOrder(context, form); });
    routes.form("/tamberluxstudio/tamberlux/orderVerify",
                [&](const Form& form) { return verifyOrder(database, form); });
    routes.form(
        "/tamberluxstudio/tamberlux/getAllOrder", [&](const Form& form) { return listOrders(context, form); },
        Routes::Locking::ByHandler);
    // The partner's own side of a payment, called by the test purchase sheet.
    routes.form("/partner/pay", [&](const Form& form) { return payOrder(database, form); });
}

}  // namespace desktop
