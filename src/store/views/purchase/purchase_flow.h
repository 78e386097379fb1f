#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLPurchasePanel;

/// Begins purchases. Nothing is granted until the host reports success to the `ShopListener`.
class HLIPAManager : public Component {
public:
    /// `HLIPAManager::BuyProductID(SDConstants::product_11)`
    static void BuyProductID(const std::string& productId);

    /// Hands the partner's order to the host once it has its id.
    void update() override;
};

/// Receives the host's answers about prices, purchases and restores. Its operations bear the messages' names.
class ShopListener : public Component {
public:
    /// Product id to price text; absent until the host has sent its list.
    std::optional<std::map<std::string, std::string>> productsDict;
    /// The product of each of the store's price labels.
    std::vector<std::string> itemsID;
    Link<HLPurchasePanel> purchasePanel;

    std::optional<std::string> GetPrice(int index) const;

    /// `list` is "id,price,id,price,".
    void Products(const std::string& list);
    /// Grants the product, every time it is reported.
    void PaySuccess(const std::string& productId);
    static void VeskarPaySuccess(const std::string& productId);
    void RestoreSuccess(const std::string& list);
    void RestoreFondSuccess(const std::string& list);
    void RestoreFailed(const std::string& list);
    static void HideLoading();

    static void addChargeNum(int amount);

    void awake() override;
    void update() override;
    /// The partner's payment happens in another application, so coming back checks the last order again.
    void onApplicationFocus(bool focused) override;

private:
    /// The partner keeps a cloud copy of the save, which should hold what was just paid for.
    static Routine IEUploadSave();

    std::shared_ptr<const void> listener_;
};

/// Adapts its node to the partner channel.
class HLVeskarHelper : public Component {
public:
    bool isHideObj = false;
    Sprite replaceSp;
    /// Shown on the partner channel and hidden on every other.
    Ref<Node> objVeskarShow;

    void start() override;
};

}  // namespace game
