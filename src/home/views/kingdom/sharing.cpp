// The kingdom card's screenshot, its way to the share kit, and the rewards for the first shares.

#include <array>

#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "home/views/kingdom/share_panel.h"
#include "online/rules/host.h"

namespace game {
namespace {

using platform::SharePlatform;
using platform::ShareState;
using SDConstants::ShareType;
using Result = platform::ShareKit::Result;

// Shared by `writeScreenshot` and `contentFor`: the kit is given the path of the very file that
// was written.
constexpr std::string_view screenshotFile = "screenshot.png";
constexpr int shareRewardGems = 100;

/// Empty when the kit may offer all that it has.
std::vector<SharePlatform> offeredPlatforms(ShareType type) {
    using enum SharePlatform;
    // The general button offers four services by language. The other two kinds name a single
    // service, and only in Simplified Chinese; in other languages they return an empty list, which
    // leaves the kit's menu unfiltered.
    if (type == ShareType::ALL) {
        return isChinese() ? std::vector{SinaWeibo, QZone, WeChat, QQ}
                           : std::vector{Facebook, Twitter, Instagram, Mail};
    }
    if (currentLanguage() != Language::SimplifiedChinese) return {};
    return {type == ShareType::WeiBo ? SinaWeibo : WeChatMoments};
}

platform::ShareContent contentFor(ShareType type) {
    platform::ShareContent content{.imagePath = device().files.path(screenshotFile),
                                   .type = platform::ShareContent::Type::Image};
    content.text = content.title = content.site = T("QUILLMARCH");
    content.url = content.titleUrl = content.siteUrl = storePageLink();
    const std::vector<SharePlatform> offered = offeredPlatforms(type);
    // The kit takes the platforms to hide, not those to show, so the list is inverted: every
    // number from 0 up to and including the last is hidden unless it is offered. If only SinaWeibo
    // is offered, all numbers but its own are listed. An empty offer skips the loop and hides
    // nothing.
    for (int number = 0; !offered.empty() && number <= platform::lastSharePlatform; ++number) {
        if (std::ranges::count(offered, static_cast<SharePlatform>(number)) == 0) {
            content.hiddenPlatforms.push_back(cat(number));
        }
    }
    return content;
}

bool writeScreenshot() {
    // `captureScreen` may be unset; that and an empty picture both count as failure, and
    // `IEShareScreenShot` then ends without opening the menu.
    const std::string png = world().captureScreen ? world().captureScreen() : "";
    if (png.empty()) return false;
    try {
        device().files.write(screenshotFile, png);
        return true;
    } catch (const platform::FileError& error) {
        logDebug(cat("The screenshot was not written: ", error.what()));
        return false;
    }
}

/// A success's result table may hold the player's authorisation, so it is never logged.
platform::ShareKit::Handler loggingHandler(std::string_view successLine, Action onSuccess = {}) {
    // `successLine` is captured as a view, so it must outlive the handler; the string literals
    // passed in `start` do. A state other than these three passes in silence.
    return [successLine, onSuccess](int /*requestId*/, ShareState state, SharePlatform where, const Result& result) {
        const auto entry = [&](const std::string& key) { return result.contains(key) ? result.at(key) : ""; };
        if (state == ShareState::Success) {
            logDebug(cat(successLine, static_cast<int>(where)));
            if (onSuccess) onSuccess();
        } else if (state == ShareState::Fail) {
            logDebug(cat("fail! throwable stack = ", entry("stack"), "; error msg = ", entry("msg")));
        } else if (state == ShareState::Cancel) {
            logDebug("cancel !");
        }
    };
}

// The value of `type` is the index, so the order of this array has to follow that of `ShareType`.
// A reference is returned, which lets `update` both test and set the flag.
BoolField& rewardTaken(ShareType type) {
    QVRPlayerData& p = player();
    return *std::array{&p.getShareReward, &p.shareWeibo, &p.shareWechatMoments}.at(static_cast<std::size_t>(type));
}

}  // namespace

void HLSharePanel::start() {
    platform::ShareKit& ssdk = *device().shareKit;
    // The handler only raises a flag and leaves the reward to `update`. It holds a `Ref` and tests
    // it, as the kit keeps the handler and may call it when the card is gone.
    ssdk.shareHandler = loggingHandler("share successfully - share result :", [card = Ref<HLSharePanel>(this)] {
        if (card) card->shareFlag = true;
    });
    ssdk.authHandler = loggingHandler("authorize success !Platform :");
    ssdk.userInfoHandler = loggingHandler("Get userInfo success !Platform :");
    ssdk.friendsHandler = loggingHandler("get friend list result :");
    ssdk.followHandler = loggingHandler("Follow friend successfully !");
}

void HLSharePanel::update() {
    // The flag is cleared before the reward is checked, so a success counts once, and one for a
    // kind already rewarded is used up without effect.
    if (!std::exchange(shareFlag, false) || rewardTaken(shareType)) return;
    // Set before the gems are given, and read again by `refershWeiBoWechatMoments` below, which
    // therefore has to come after it.
    rewardTaken(shareType) = true;
    SDDataManager::ChangeGem(shareRewardGems);
    SLPopoutController::CreateGemRewardsPopoutAlert(
        {.title = T("YouGetRewards"), .message = cat("<color=#FFFFFF>②</color>", shareRewardGems)});
    refershWeiBoWechatMoments();
}

void HLSharePanel::refershWeiBoWechatMoments() {
    using SDConstants::ChannelType;
    const ChannelType channel = gameManager().channelType;
    const bool offered = channel == ChannelType::DOVIVI || channel == ChannelType::OFFICIAL;
    weiboBtn->setActive(offered);
    momentsBtn->setActive(offered);
    shareHintText->setActive(!rewardTaken(ShareType::ALL));
    weiboBtnText->setActive(!rewardTaken(ShareType::WeiBo));
    momentsBtnText->setActive(!rewardTaken(ShareType::WechatMoments));
}

void HLSharePanel::share(ShareType type) {
    // Stored for `update`, which learns of a success only through the flag and needs to know which
    // reward to give.
    shareType = type;
    startRoutine(IEShareScreenShot(type));
}

Routine HLSharePanel::IEShareScreenShot(ShareType type) {
    constexpr int menuPosition = 100;
    // The picture can be taken only once the frame is drawn, hence the wait before the capture.
    // The menu opens a second after the file is written, so it is not in the picture.
    co_await endOfFrame();
    if (!writeScreenshot()) co_return;
    co_await seconds(1);
    device().shareKit->showPlatformList(contentFor(type), menuPosition, menuPosition);
}

}  // namespace game
