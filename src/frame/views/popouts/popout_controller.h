#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class SLPopoutController;

/// Which buttons a window has: none, OK, or confirm and cancel.
enum class PopoutWindowAlertType { MessageDismissWithDelay, ConfrimMessage, ConfrimOrCancel };
/// OK reports `OnConfirm`. No window ever reports `OnDismiss`.
enum class PopoutWindowAlertActionType { OnDismiss, OnConfirm, OnConfirm2, OnCancel };

using PopoutCallback = std::function<void(SLPopoutController& window, PopoutWindowAlertActionType answer)>;

inline constexpr int popoutOrder = 901;

/// What every alert is told. Title and message are shown as they stand: translate them first.
struct Alert {
    std::string title = {};
    std::string message = {};
    int sortingOrder = popoutOrder;
    bool dismissAfterTapButton = true;
    PopoutWindowAlertType type = PopoutWindowAlertType::ConfrimMessage;
    /// Runs before the window begins to close. The window may outlive its caller: capture a `Ref` where that matters.
    PopoutCallback action = {};
    /// "con" for the confirmation look of the plain alert. A themed factory takes a path that replaces its own window.
    std::string style = {};
};

/// A window over everything else. Each call of a factory makes a new one in the active scene; there is no queue.
/// Its buttons are named "confirmButton", "confirmButton2", "cancelButton" and "okayButton".
class SLPopoutController : public Component {
public:
    Ref<Node> alertWindow;
    Ref<Image> blackLayer;
    Ref<Text> titleText;
    Ref<Text> messageText;
    Ref<Text> woodNumText;
    Ref<Text> stoneNumText;
    Ref<Text> copperNumText;
    Ref<Image> star5EquipImage;
    Ref<Text> star5EquipName;
    Ref<Image> rewardMaterialImage;
    Ref<Text> rewardMaterialName;
    Ref<Button> confirmButton;
    Ref<Button> cancelButton;
    Ref<Button> okayButton;
    bool preventMultipleTaps = true;
    bool deactiveWhenDismiss = false;

    static SLPopoutController& CreatePopoutAlert(const Alert& alert);
    /// A line that shows for a moment, rises and vanishes. It takes no taps.
    static SLPopoutController& CreatePopoutMessage(const std::string& message, int sortingOrder = popoutOrder);
    /// `fontName` is "font1" to "font3", or anything else for the plain look.
    static SLPopoutController& CreateDamagePopoutMessage(std::string_view fontName, Vec2 position,
                                                         const std::string& message, int sortingOrder = popoutOrder);

    // Themed windows. Offers and announcements carry their own wording, and show the message under it.
    static SLPopoutController& CreateBossPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateDownloadCNVersionPopoutAlert(const Alert& alert);
    /// "PopoutConfirmConLong" shows the message; "PopoutConfirmConLong3" to "PopoutConfirmConLong6" are fixed notices.
    static SLPopoutController& CreateAnnoucePopout(std::string_view announceName, const Alert& alert);
    /// `originNum` is a column on the left of the message.
    static SLPopoutController& CreateTrainLvUpPopoutAlert(const std::string& originNum, const Alert& alert);
    static SLPopoutController& CreateCoinRewardsPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateGemRewardsPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateMaterialRewardsPopoutAlert(const std::string& woodNum, const std::string& stoneNum,
                                                                const std::string& copperNum, const Alert& alert);
    static SLPopoutController& CreateFirstFailPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateFirstAdsExplainPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateForgeUnlockPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateFreeCoinPopoutAlert(const Alert& alert);
    static SLPopoutController& CreateVipStorePurchasePopoutAlert(const Alert& alert);
    static SLPopoutController& CreateNoviceGiftPurchasePopoutAlert(const Alert& alert);
    static SLPopoutController& CreateDailyNoviceGiftPurchasePopoutAlert(const Alert& alert);
    static SLPopoutController& CreateNoviceGiftBuySuccessPopoutAlert(std::string_view fileName,
                                                                     const std::string& equipName, const Alert& alert);
    static SLPopoutController& CreateDailyNoviceGiftBuySuccessPopoutAlert(int equipNum, int gemNum,
                                                                          std::string_view fileName,
                                                                          const std::string& equipName,
                                                                          const Alert& alert);
    static SLPopoutController& CreateQKGif1PopoutAlert(const Alert& alert);

    /// Two materials by file name, and the numbers shown for the gems, the first material and the second.
    struct DailyReward {
        std::string fileName;
        std::string equipName;
        std::string fileName2;
        std::string equipName2;
        std::string num1;
        std::string num2;
        std::string num3;
    };
    static SLPopoutController& CreateDailySubRewardPopoutAlert(const DailyReward& reward, const Alert& alert);

    /// Confirm spends a ticket, cancel watches the video. It words its own message.
    static SLPopoutController& PurchasePopoutAds1(const Alert& alert);
    /// Confirm spends a ticket, the second confirm pays gems. It words its own message.
    static SLPopoutController& PurchasePopoutAds2(const Alert& alert);
    static SLPopoutController& RatePopout(const Alert& alert);
    static SLPopoutController& FeedbackPopout(const Alert& alert);

    /// These open the window whose path is `alert.style`.
    static SLPopoutController& CreatePopoutAlertByFile(const Alert& alert);
    static SLPopoutController& CreateJobsUnlockPopoutAlert(const Alert& alert) {
        return CreatePopoutAlertByFile(alert);
    }
    static SLPopoutController& CreateKeysUnlockPopoutAlert(const Alert& alert) {
        return CreatePopoutAlertByFile(alert);
    }
    static SLPopoutController& CreateVipPurchasePopoutAlert(const Alert& alert) {
        return CreatePopoutAlertByFile(alert);
    }

    void Setup(const Alert& alert);
    void SetupMsgFlow(const Alert& alert);
    void Show(int sortingOrder);
    void ShowMsgFlow(int sortingOrder);

    void ConfirmTapped();
    void Confirm2Tapped();
    /// Always closes the window.
    void CancelTapped();
    void ButtonTappedWithAction(PopoutWindowAlertActionType answer);

    Routine Dismiss();
    /// Shows this window once it heads `PopoutQueue` and no window is marked as showing.
    Routine WaitTillShow(int sortingOrder);

private:
    void fillIn(const Alert& alert);
    /// Dims the screen and unfolds the window, once its pictures are ready in a window; then runs `opened`.
    void unfold(int sortingOrder, Action opened);
    float messageLength() const;
    void vanish();
    Routine IEButtonTappedWithAction(PopoutWindowAlertActionType answer);
    Routine IEWaitAndDismiss(float time);
    Routine DismissMsgFlow(float time);

    Alert alert_;
    bool isDoingAction_ = false;
};

/// A line of windows that wait their turn: `world().state<PopoutQueue>()`. The factories do not use it.
struct PopoutQueue {
    std::vector<Ref<SLPopoutController>> pendingPopouts;
    bool isShowingPopout = false;
};

/// A callback that runs `action` for confirm or OK, and ignores the other answers.
PopoutCallback onConfirm(Action action);

/// The usual refusal: a message with a text that is already translated.
void showMessage(const std::string& message);
/// The usual question: confirm or cancel, in the confirmation look.
void askToConfirm(const std::string& message, Action confirmed);

}  // namespace game
