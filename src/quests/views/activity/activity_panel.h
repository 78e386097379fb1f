/*
 * Declares the hub that leads to the first-clear rewards through a `Link`, and keeps a red-dot
 * badge beside its button handlers.
 */
#pragma once

#include "frame/views/panel.h"

namespace game {

class FirstClearPanel;
class HLBasicRedDotController;

/// The activity hub: the first-clear rewards and the announcements.
class HLActivityPanel : public Panel {
public:
    Link<FirstClearPanel> passLvRewardPanel;
    Ref<ScrollView> scrollRect;

    /// Opens the hub.
    void ActivityBtnTapped();
    void closeActivityBtnTapped() const { hide(); }
    static void VersionContentBtnTapped();
    static void WechatBtnTapped();
    static void TamberluxWechatBtnTapped();
    static void QuickGuideBtnTapped();
    void passLvRewardBtnTapped();
    // Also the first-clear window's own close action, which reaches the hub through
    // `panel<HLActivityPanel>()`.
    void closePassLvRewardBtnTapped();

    void build(Node& root) override;

private:
    void checkBadges();

    Ref<HLBasicRedDotController> firstClearBadge_;
};

}  // namespace game
