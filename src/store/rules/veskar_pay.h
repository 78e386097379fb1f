#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frame/rules/singleton.h"

namespace game {

/// The client of the partner's payment server. An order is requested here, paid in the host, confirmed here and then
/// granted. Each request blocks for up to three seconds; a failure is only logged.
class HLVeskarPay : public PersistentSingleton<HLVeskarPay> {
public:
    /// The partner account; empty until the host has logged one in.
    std::string p_userId;
    /// The product of the purchase that was last begun or reported.
    std::string p_productId;
    /// Of the last reply; `p_oderId` keeps the last good one.
    std::string oderId;
    std::string p_oderId;
    /// "1" once the order last checked is confirmed.
    std::string oderIdState;
    /// The products of the orders that are paid but were never delivered.
    std::vector<std::string> uncompleteOrderIds;

    // Each says that an answer waits, and is lowered by the component that acts on it.
    bool flagRequestOrderId = false;
    bool flagOrderIdPaySuccess = false;
    bool flagAllOrderFetchSuccess = false;

    void requestOrderID(const std::string& userId, const std::string& productId);
    void selectOrderIDState(const std::string& userId, const std::string& orderId);
    void selectAllOrderIDState(const std::string& userId);

    /// The products to grant now for the orders confirmed, or listed as paid. No order is ever handed out twice.
    std::vector<std::string> takeProductsDue();

    /// 0 and the empty text for what the server does not know.
    static int convertProToInt(const std::string& productId);
    static std::string convertProToString(int code);

private:
    struct Order {
        std::string id;
        std::string productId;
    };

    std::set<std::string>& grantedOrders();

    std::map<std::string, std::string> productOfOrder_;
    std::vector<Order> due_;
    std::optional<std::set<std::string>> granted_;
};

}  // namespace game
