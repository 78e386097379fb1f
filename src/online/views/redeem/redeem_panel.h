#pragma once

#include <memory>
#include <string>

#include "frame/views/panel.h"

namespace game {

/// Takes gift codes: the game's own, which are tested here, and every other through the host.
/// The host's answer is paid even when the window has been closed meanwhile.
class HLRedeem : public Panel {
public:
    Ref<InputField> inputField;
    /// The result line.
    Ref<Text> text;

    void showRedeemPanel();
    void hideRedeemPanel() const { hide(); }
    void redeemBtnTapped();
    /// Asks the parameter server itself about the typed code. No button is bound to it.
    void check();

    // The host's answers.
    void CheckRedeemSuccess(const std::string& type);
    void CheckRedeemFail();
    void CheckRedeemFailWithResultCode(const std::string& code);

    static void showLoading();
    static void hideLoading();
    static void getGem(int n);

    void build(Node& root) override;

private:
    struct PotionGift {
        int potionId;
        int potions;
        int gold;
        int gems;
    };

    // Each gives false for a code that is not of its kind.
    bool redeemMakerCode(const std::string& code);
    bool redeemPartnerCode(const std::string& code);

    void succeed();
    // These give false, and nothing else, when the potion bag is full.
    bool givePotionGift(const PotionGift& gift);
    bool givePartnerStarterGift();

    std::shared_ptr<const void> listener_;
};

}  // namespace game
