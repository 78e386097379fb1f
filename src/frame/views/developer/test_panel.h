#pragma once

#include <string>

#include "frame/views/panel.h"

namespace game {

class Toast;

/// A panel for trying out the platform's services one by one. No screen of the game leads to it.
class UIButtonTapped : public Panel {
public:
    Ref<Toast> toast;
    /// The last screenshot, as the bytes of a PNG file, and where it was written; both empty until one has been.
    std::string shoottingTexture;
    std::string filename;

    void ShareButtonTapped() const;
    static void RateAppButtonTapped();
    static void WeiboButtonTapped();
    static void TwitterButtonTapped();
    static void FacebookButtonTapped();
    static void ShowCrossPromotion();
    void ProductPurchaseSuccess(const std::string& message) const;

    static void PlayVideoButtonTapped() { logDebug("广告按钮点击了"); }
    static void RemoveAdButtonTapped() { logDebug("去除广告按钮点击了"); }
    static void RestorePurchasesButtonTapped() { logDebug("恢复购买按钮点击了"); }
    static void PayButtonTapped() { logDebug("购买按钮点击了"); }
    static void LeadboardButtonTapped() { logDebug("排行榜按钮点击了"); }
    static void CommitScoreButtonTapped() { logDebug("提交分数榜按钮点击了"); }
    static void GetPermissionButtonTapped() {}
    static void AnalyticsButtonTapped() {}

    /// Of the whole screen. A failed write is logged.
    void CaptureScreenshot();

    void build(Node& root) override;
    void start() override { startRoutine(IECaptureFirstFrame()); }

private:
    Routine IECaptureFirstFrame();
};

}  // namespace game
