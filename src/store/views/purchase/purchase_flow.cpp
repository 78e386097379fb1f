/*
 * Carries a purchase from the tap to the granted goods. BuyProductID calls the host's payment
 * directly, or in the partner edition first requests an order id, after which update makes the
 * call. Host answers reach ShopListener, where PaySuccess adds to the charged total, grants the
 * goods and saves. Partner payments take a longer way: the order's state is queried, flags report
 * the result, and ShopListener::update passes the products due to PaySuccess.
 */
#include "store/views/purchase/purchase_flow.h"

#include <sstream>

#include "data/rules/player_time.h"
#include "data/rules/store/save_files.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/progress.h"
#include "home/views/scene/home_scene.h"
#include "online/rules/host.h"
#include "online/rules/submit_controller.h"
#include "online/views/partner/veskar_restore.h"
#include "store/rules/products.h"
#include "store/rules/veskar_pay.h"
#include "store/views/purchase/purchase_panel.h"

namespace game {
namespace {

HLVeskarPay& partnerPay() {
    return HLVeskarPay::Instance();
}

// A plain substring search, so one list can match several words.
bool mentions(const std::string& list, const char* word) {
    return list.find(word) != std::string::npos;
}

auto logOnly(const char* message) {
    return [message](const std::string& text) { logDebug(cat("Dovrel ", message, ":", text)); };
}

}  // namespace

void HLIPAManager::BuyProductID(const std::string& productId) {
    if (gameManager().DEBUG_SKIP_ADS_AND_PAY) return showMessage(T("该版本无法使用"));
    if (!gameManager().DEBUG_ENBLE_PAY) return showMessage(T("该版本暂时无法使用"));
    if (!InitIPA()) return;
    if (gameManager().isPartnerEdition()) {
        // The product is remembered because the host is called only later, from update, when the
        // order id is there.
        partnerPay().p_productId = productId;
        partnerPay().requestOrderID(partnerPay().p_userId, productId);
    } else {
        callHost("onPay", {productId});
    }
    logDebug("Dovrel BuyProductID:" + productId);
}

void HLIPAManager::update() {
    HLVeskarPay& pay = partnerPay();
    // The exchange reads and clears the flag in one step, so one order id leads to one payment
    // call. It stands first, so the flag is cleared on other channels too.
    if (!std::exchange(pay.flagRequestOrderId, false) || !isChannel(SDConstants::ChannelType::VESKAR)) return;
    callHost("onPay", {pay.p_productId, pay.p_oderId, cat(SDDataManager::GetDimension()), player().VQAccount.get(),
                       player().kingdomName.get()});
}

void ShopListener::awake() {
    // GetPrice takes an index into this list, so its order is that of allProducts.
    for (const Product& sold : allProducts()) itemsID.push_back(sold.id());
    const auto method = [this](void (ShopListener::*answer)(const std::string&)) {
        return std::bind_front(answer, this);
    };
    listener_ = device().answers.listen(
        platform::HostReceiver::shop,
        {{"Products", method(&ShopListener::Products)},
         {"PaySuccess", method(&ShopListener::PaySuccess)},
         {"VeskarPaySuccess", &VeskarPaySuccess},
         {"RestoreSuccess", method(&ShopListener::RestoreSuccess)},
         {"RestoreFondSuccess", method(&ShopListener::RestoreFondSuccess)},
         {"RestoreFailed", method(&ShopListener::RestoreFailed)},
         {"HideLoading", [](const std::string&) { HideLoading(); }},
         {"ExitSummit", [](const std::string&) { HLSubmitController::Instance().exitGameSubmit(); }},
         {"PayFail", logOnly("PayFail")},
         {"Transaction", logOnly("Transaction")},
         {"restoreTransactionCompleted", logOnly("restoreTransactionCompleted")}});
}

// The list alternates ids and prices: "a,1,b,2" gives a at 1 and b at 2. Neither may contain a
// comma. A last id without a price is dropped, and a repeated id keeps its first price.
void ShopListener::Products(const std::string& list) {
    productsDict.emplace();
    std::istringstream fields(list);
    for (std::string id, price; std::getline(fields, id, ',') && std::getline(fields, price, ',');) {
        productsDict->emplace(id, price);
    }
    if (auto* store = findPanel<HLPurchasePanel>()) store->refreshPrices();
}

// Gives no price before the first list has arrived, for a product not in it, or for an empty
// price. An index out of range throws.
std::optional<std::string> ShopListener::GetPrice(int index) const {
    if (!productsDict) return std::nullopt;
    const auto price = productsDict->find(itemsID.at(index));
    if (price == productsDict->end() || price->second.empty()) return std::nullopt;
    return price->second;
}

void ShopListener::PaySuccess(const std::string& productId) {
    logDebug("Dovrel PaySuccess:" + productId);
    if (const Product* paid = findProduct(productId)) {
        // Counted before the grant, whose badge checks follow the rebate totals, and saved after
        // both. An unknown id grants nothing.
        addChargeNum(paid->charge);
        purchasePanel->grant(*paid);
        QVRDataManager::Save();
    }
    if (isChannel(SDConstants::ChannelType::VESKAR)) startRoutine(IEUploadSave());
}

Routine ShopListener::IEUploadSave() {
    constexpr float uploadDelay = 2;
    co_await seconds(uploadDelay);
    // Looked up after the wait, since the panel may have come or gone in the meantime.
    if (findPanel<HLVeskarLeanCloud>()) {
        HLVeskarLeanCloud::uploadData();
    } else {
        logDebug("Dovrel no partner cloud to upload the purchase to");
    }
}

void ShopListener::addChargeNum(int amount) {
    player().playerChargeNum += amount;
}

void ShopListener::VeskarPaySuccess(const std::string& productId) {
    HLVeskarPay& pay = partnerPay();
    pay.p_productId = productId;
    // Grants nothing yet: the order's state is asked for, and update acts on the reply.
    pay.selectOrderIDState(pay.p_userId, pay.p_oderId);
}

void ShopListener::update() {
    HLVeskarPay& pay = partnerPay();
    // Both flags are cleared in statements of their own. Inside the || below, a set first flag
    // would leave the second for another round on the next frame.
    const bool confirmed = std::exchange(pay.flagOrderIdPaySuccess, false);
    const bool listed = std::exchange(pay.flagAllOrderFetchSuccess, false);
    if (confirmed || listed) {
        for (const std::string& productId : pay.takeProductsDue()) PaySuccess(productId);
    }
}

void ShopListener::onApplicationFocus(bool focused) {
    if (!focused) return;
    logDebug("Dovrel ShopListener has the focus");
    HLVeskarPay& pay = partnerPay();
    // Coming back to the game asks about the pending order again. An order id of one character or
    // none counts as no order.
    if (!pay.p_userId.empty() && pay.p_oderId.size() > 1) pay.selectOrderIDState(pay.p_userId, pay.p_oderId);
}

void ShopListener::RestoreSuccess(const std::string& list) {
    logDebug("Dovrel RestoreSuccess:" + list);
    // A list may name both the fund and the subscription, so this does not end the handler.
    if (mentions(list, "fond")) RestoreFondSuccess(list);
    if (!mentions(list, "subscribe")) return;
    HideLoading();
    SDDataManager::SetSubscibeState(true);
    // With this mark off, a later failed restore ends the subscription; see RestoreFailed.
    SDDataManager::SetVIPMonthCardState(false);
    purchasePanel->resumeSuccess();
}

void ShopListener::RestoreFondSuccess(const std::string& /*list*/) {
    HideLoading();
    settings().fondPurchaseState = true;
    purchasePanel->refreshPrices();
}

void ShopListener::RestoreFailed(const std::string& /*list*/) {
    HideLoading();
    showMessage(T("OP_FAIL"));
    // A month card keeps the subscription alive even though the restore failed.
    if (!SDDataManager::GetVIPMonthCardState()) SDDataManager::SetSubscibeState(false);
    if (auto* home = findPanel<SDHomeScene>()) home->refreshUserSubscribeState();
    purchasePanel->refreshPrices();
}

void ShopListener::HideLoading() {
    if (auto* store = findPanel<HLPurchasePanel>()) store->hideLoading();
}

void HLVeskarHelper::start() {
    const bool partner = isChannel(SDConstants::ChannelType::VESKAR);
    // Set before the return, so that the object is also switched off on other channels.
    if (objVeskarShow) objVeskarShow->setActive(partner);
    if (!partner) return;
    if (auto* image = node().get<Image>(); image && replaceSp) image->setSprite(replaceSp);
    if (isHideObj) setActive(false);
}

}  // namespace game
