#include "store/rules/veskar_pay.h"

#include <algorithm>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/device.h"
#include "frame/rules/numeric.h"
#include "online/rules/server_reply.h"
#include "store/rules/products.h"

namespace game {
namespace {

/// One order id a line. It is kept apart from the save, which a download or a new game replaces.
constexpr const char* grantedOrdersFile = "granted_orders.txt";

constexpr int orderOpened = 1;
constexpr int orderPaid = 200;
constexpr std::string_view paidButNotDelivered = "2";

/// Null, which has no fields, after a failure.
nlohmann::json ask(const char* path, const HttpClient::Dictionary& entries) {
    try {
        return askServer(device().settings.addresses.paymentServer + path, entries);
    } catch (const HttpClient::HttpError& error) {
        logError(cat("payment server ", path, ": ", error.what()));
        return nullptr;
    }
}

std::optional<std::string> orderIdOf(const nlohmann::json& order) {
    auto id = textField(order, "orderID");
    if (id && (id->empty() || id->find('\n') != std::string::npos)) return std::nullopt;
    return id;
}

}  // namespace

void HLVeskarPay::requestOrderID(const std::string& userId, const std::string& productId) {
    oderId.clear();
    const auto reply = ask("/tamberluxstudio/pay/getOrderIDByTime", {{"productID", cat(convertProToInt(productId))},
                                                                     {"channelD", "1"},
                                                                     {"appID", "1"},
                                                                     {"money", "600"},
                                                                     {"userID", userId}});
    const auto state = numberField(reply, "state");
    if (state) logDebug(cat("Dovrel order request state:", *state));
    if (state != orderOpened || !reply.contains("data")) return;
    const auto id = orderIdOf(reply["data"]);
    if (!id) return;
    p_oderId = oderId = *id;
    productOfOrder_[*id] = productId;
    flagRequestOrderId = true;
}

void HLVeskarPay::selectOrderIDState(const std::string& userId, const std::string& orderId) {
    logDebug("Dovrel checking order:" + orderId);
    oderIdState.clear();
    const auto reply = ask("/tamberluxstudio/tamberlux/orderVerify", {{"orderID", orderId}, {"userID", userId}});
    const auto resultCode = numberField(reply, "resultCode");
    if (resultCode) logDebug(cat("Dovrel order check resultCode:", *resultCode));
    if (resultCode != orderPaid) return;
    oderIdState = "1";
    if (const auto order = productOfOrder_.find(orderId); order != productOfOrder_.end()) {
        due_.push_back({orderId, order->second});
    }
    flagOrderIdPaySuccess = true;
}

void HLVeskarPay::selectAllOrderIDState(const std::string& userId) {
    uncompleteOrderIds.clear();
    const auto reply = ask("/tamberluxstudio/tamberlux/getAllOrder", {{"userID", userId}});
    if (numberField(reply, "size").value_or(0) <= 0 || !reply.contains("data") || !reply["data"].is_array()) return;

    std::vector<Order> paid;
    for (const auto& order : reply["data"]) {
        const auto id = orderIdOf(order);
        const auto codeText = textField(order, "productID");
        if (!id || !codeText || textField(order, "state") != paidButNotDelivered) continue;
        const auto code = parseInt(*codeText);
        if (!code) return logError("payment server: an order names no product");
        paid.push_back({*id, convertProToString(*code)});
    }
    logDebug(cat("Dovrel orders:", reply["data"].size(), " undelivered:", paid.size()));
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
