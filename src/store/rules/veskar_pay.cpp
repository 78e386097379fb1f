#include "store/rules/veskar_pay.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"
#include "online/rules/server_reply.h"
#include "store/rules/products.h"

namespace game {
namespace {

/// One order id a line. It is kept apart from the save, which a download or a new game replaces.
constexpr const char* grantedOrdersFile = "granted_orders.txt";

constexpr int orderOpened = 1;
constexpr int orderPaid = 200;
constexpr std::int64_t paidButNotDelivered = 2;

namespace reply = platform::reply;

/// Reads the answer of `path` with `read`, which throws reply::Unreadable for one that is not as the payment server's
/// page gives it. False, logged, after any failure.
template <class Read>
bool ask(const char* path, const HttpClient::Dictionary& entries, Read read) {
    try {
        read(askServer(device().settings.addresses.paymentServer + path, entries));
        return true;
    } catch (const HttpClient::HttpError& error) {
        logError(cat("payment server ", path, ": ", error.what()));
    } catch (const reply::Unreadable& error) {
        logError(cat("payment server ", path, ": ", error.what()));
    }
    return false;
}

/// A text of one line, or a whole number as its digits: each is kept on a line of its own.
std::string orderIdOf(const nlohmann::json& order) {
    const nlohmann::json& id = reply::field(order, "orderID");
    std::string text = id.is_string() ? id.get<std::string>() : std::to_string(reply::asWhole(id, "orderID", 0));
    if (text.empty() || text.find_first_of("\r\n") != std::string::npos) {
        throw reply::Unreadable("the answer's orderID is empty or not one line");
    }
    return text;
}

/// The id and the product of an order that is paid and not yet delivered. None for another, and for one that lacks a
/// part, but every part that is there must be right.
std::optional<std::pair<std::string, int>> paidOrderOf(const nlohmann::json& order) {
    reply::asObject(order, "order");
    const auto id = order.contains("orderID") ? std::optional(orderIdOf(order)) : std::nullopt;
    const auto code = order.contains("productID")
                          ? std::optional(reply::wholeOrDigits(order, "productID", 0, std::numeric_limits<int>::max()))
                          : std::nullopt;
    const auto state =
        order.contains("state") ? std::optional(reply::wholeOrDigits(order, "state", 1, 3)) : std::nullopt;
    if (!id || !code || state != paidButNotDelivered) return std::nullopt;
    return std::pair(*id, static_cast<int>(*code));
}

}  // namespace

void HLVeskarPay::requestOrderID(const std::string& userId, const std::string& productId) {
    oderId.clear();
    std::optional<std::string> id;
    ask("/tamberluxstudio/pay/getOrderIDByTime",
        {{"productID", cat(convertProToInt(productId))},
         {"channelD", "1"},
         {"appID", "1"},
         {"money", "600"},
         {"userID", userId}},
        [&](const nlohmann::json& answer) {
            const auto state = reply::whole(answer, "state");
            logDebug(cat("Dovrel order request state:", state));
            if (state == orderOpened) id = orderIdOf(reply::object(answer, "data"));
        });
    if (!id) return;
    p_oderId = oderId = *id;
    productOfOrder_[*id] = productId;
    flagRequestOrderId = true;
}

void HLVeskarPay::selectOrderIDState(const std::string& userId, const std::string& orderId) {
    logDebug("Dovrel checking order:" + orderId);
    oderIdState.clear();
    std::int64_t resultCode = 0;
    const bool answered = ask("/tamberluxstudio/tamberlux/orderVerify", {{"orderID", orderId}, {"userID", userId}},
                              [&](const nlohmann::json& answer) { resultCode = reply::whole(answer, "resultCode"); });
    if (!answered) return;
    logDebug(cat("Dovrel order check resultCode:", resultCode));
    if (resultCode != orderPaid) return;
    oderIdState = "1";
    if (const auto order = productOfOrder_.find(orderId); order != productOfOrder_.end()) {
        due_.push_back({orderId, order->second});
    }
    flagOrderIdPaySuccess = true;
}

void HLVeskarPay::selectAllOrderIDState(const std::string& userId) {
    uncompleteOrderIds.clear();
    std::int64_t size = 0;
    std::size_t listed = 0;
    std::vector<Order> paid;
    const bool answered =
        ask("/tamberluxstudio/tamberlux/getAllOrder", {{"userID", userId}}, [&](const nlohmann::json& answer) {
            size = reply::whole(answer, "size", 0);
            const nlohmann::json& orders = reply::array(answer, "data");
            listed = orders.size();
            for (const nlohmann::json& order : orders) {
                if (auto due = paidOrderOf(order)) {
                    paid.push_back({std::move(due->first), convertProToString(due->second)});
                }
            }
        });
    if (!answered || size == 0) return;
    logDebug(cat("Dovrel orders:", listed, " undelivered:", paid.size()));
    for (Order& order : paid) {
        uncompleteOrderIds.push_back(order.productId);
        due_.push_back(std::move(order));
    }
    flagAllOrderFetchSuccess = true;
}

std::vector<std::string> HLVeskarPay::takeProductsDue() {
    std::set<std::string>& granted = grantedOrders();
    std::vector<std::string> products;
    for (Order& order : std::exchange(due_, {})) {
        if (granted.insert(order.id).second) products.push_back(std::move(order.productId));
    }
    if (products.empty()) return products;

    std::string lines;
    for (const std::string& id : granted) lines += id + '\n';
    try {
        device().files.write(grantedOrdersFile, lines);
    } catch (const platform::FileError& error) {
        // The player has paid, so the goods are granted all the same.
        logError(error.what());
    }
    return products;
}

std::set<std::string>& HLVeskarPay::grantedOrders() {
    if (granted_) return *granted_;
    std::istringstream lines(device().files.exists(grantedOrdersFile) ? device().files.read(grantedOrdersFile) : "");
    granted_.emplace();
    for (std::string id; std::getline(lines, id);) granted_->insert(id);
    return *granted_;
}

int HLVeskarPay::convertProToInt(const std::string& productId) {
    const Product* found = findProduct(productId);
    return found ? found->partnerCode : 0;
}

std::string HLVeskarPay::convertProToString(int code) {
    const auto found = std::ranges::find(allProducts(), code, &Product::partnerCode);
    return found == allProducts().end() ? "" : found->id();
}

}  // namespace game
