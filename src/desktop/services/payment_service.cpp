#include <fmt/format.h>

#include <random>

#include "desktop/services/routes.h"

namespace desktop {
namespace {

using nlohmann::json;

enum OrderState : std::int64_t { Unpaid = 1, Paid = 2, Delivered = 3 };

/// Games remember the ids they have granted, so an id must not come again even after the database was deleted.
std::string newOrderId(const Context& context) {
    return fmt::format("{}{:010}", context.unixNow(), std::random_device()());
}

json openOrder(Context& context, const Form& form) {
    const std::int64_t product = form.number("productID");
    const std::string& user = form.text("userID");
    if (product <= 0) return {{"state", 0}};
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

json listOrders(Database& database, const Form& form) {
    json orders = json::array();
    for (const auto& row :
         database.run("SELECT id, product, state FROM orders WHERE user = ? ORDER BY rowid", {form.text("userID")})) {
        orders.push_back({{"orderID", row[0]}, {"productID", std::stoll(row[1])}, {"state", row[2]}});
    }
    return {{"size", orders.size()}, {"data", orders}};
}

}  // namespace

void servePayments(Routes& routes, Context& context) {
    Database& database = context.database;
    database.setUp(
        "CREATE TABLE IF NOT EXISTS orders (id TEXT PRIMARY KEY, user TEXT, product INTEGER, state INTEGER)");

    routes.form("/tamberluxstudio/pay/getOrderIDByTime", [&](const Form& form) { return openOrder(context, form); });
    routes.form("/tamberluxstudio/tamberlux/orderVerify",
                [&](const Form& form) { return verifyOrder(database, form); });
    routes.form("/tamberluxstudio/tamberlux/getAllOrder", [&](const Form& form) { return listOrders(database, form); });
    // The partner's own side of a payment, called by the test purchase sheet.
    routes.form("/partner/pay", [&](const Form& form) { return payOrder(database, form); });
}

}  // namespace desktop
