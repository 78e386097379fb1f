/*
 * Opens a test window whose buttons share the game, open store and social pages, show the cross
 * promotion, or merely log or do nothing. When the panel starts, a routine waits for the end of
 * the frame and takes a screenshot. The path of that picture is kept in `filename`, which the
 * share button later hands on, so the capture has to come before a share that is to include it.
 */
#include "frame/views/developer/test_panel.h"

#include "frame/rules/device.h"
#include "frame/views/widgets/link_text.h"
#include "frame/views/widgets/toast.h"
#include "online/rules/external_manager.h"
#include "online/rules/host.h"
#include "store/views/offers/cross_promo_panel.h"

namespace game {
namespace {

constexpr std::string_view screenshotName = "screenshot.png";

const platform::Links& links() {
    return device().settings.links;
}

}  // namespace

void UIButtonTapped::ShowCrossPromotion() {
    TXCrossPromoPanel::instance().Show();
}

void UIButtonTapped::ShareButtonTapped() const {
    logDebug("分享按钮点击了");
    // `filename` is still empty if no capture has succeeded, and it is passed on as it is.
    ExternalManager::ShareApp(links().otherGameStorePage, filename);
}

void UIButtonTapped::RateAppButtonTapped() {
    logDebug("评价按钮点击了");
    openLink(links().otherProductStorePage);
}

void UIButtonTapped::WeiboButtonTapped() {
    openLink(links().weibo);
}

void UIButtonTapped::TwitterButtonTapped() {
    openLink(links().twitter);
}

void UIButtonTapped::FacebookButtonTapped() {
    openLink(links().facebook);
}

// Needs `toast`, which is set at the end of `build`, so it must not be called earlier.
void UIButtonTapped::ProductPurchaseSuccess(const std::string& message) const {
    toast->ShowToastUI(message, toast->node());
}

Routine UIButtonTapped::IECaptureFirstFrame() {
    co_await endOfFrame();
    CaptureScreenshot();
}

void UIButtonTapped::CaptureScreenshot() {
    // Without a capture function nothing happens, and the fields keep what they held.
    if (!world().captureScreen) return;
    try {
        std::string picture = world().captureScreen();
        // The file is written before either field changes, so a `FileError` leaves the previous
        // picture and path in place, still matching each other. The bytes are moved into the field
        // last, because the write needs them first.
        device().files.write(screenshotName, picture);
        filename = device().files.path(screenshotName);
        shoottingTexture = std::move(picture);
    } catch (const platform::FileError& error) {
        logError(error.what());
    }
}

void UIButtonTapped::build(Node& root) {
    const auto page = ui::window(root, "TestPanelTitle", {.onClose = [this] { hide(); }});
    const ui::Box grid = page.grid(2);
    // Sharing reads this panel's `filename` and so needs `this`; the handlers below are static and
    // are passed directly.
    grid.button("shareBtn", "TestShare", Tone::Info, [this] { ShareButtonTapped(); });
    grid.button("rateBtn", "TestRate", Tone::Info, RateAppButtonTapped);
    grid.button("weiboBtn", "", Tone::Info, WeiboButtonTapped)->setText("Weibo");
    grid.button("twitterBtn", "", Tone::Info, TwitterButtonTapped)->setText("Twitter");
    grid.button("facebookBtn", "", Tone::Info, FacebookButtonTapped)->setText("Facebook");
    grid.button("promotionBtn", "TestPromotion", Tone::Info, ShowCrossPromotion);
    grid.button("videoBtn", "TestVideo", Tone::Plain, PlayVideoButtonTapped);
    grid.button("removeAdBtn", "TestRemoveAds", Tone::Plain, RemoveAdButtonTapped);
    grid.button("restoreBtn", "TestRestore", Tone::Plain, RestorePurchasesButtonTapped);
    grid.button("payBtn", "TestPay", Tone::Plain, PayButtonTapped);
    grid.button("leaderboardBtn", "TestLeaderboard", Tone::Plain, LeadboardButtonTapped);
    grid.button("scoreBtn", "TestScore", Tone::Plain, CommitScoreButtonTapped);
    grid.button("permissionBtn", "TestPermission", Tone::Plain, GetPermissionButtonTapped);
    grid.button("analyticsBtn", "TestAnalytics", Tone::Plain, AnalyticsButtonTapped);
    page.label("TermsOfUse").hug().node().add<HLLinkText>();
    toast = root.add<Toast>();
}

}  // namespace game
