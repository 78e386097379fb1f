#include "online/views/account/account_page.h"

#include "frame/views/widgets/count_down.h"
#include "online/rules/parameter_server.h"
#include "online/views/account/save_manager.h"
#include "online/views/redeem/redeem_panel.h"
#include "store/views/offers/cross_promo_panel.h"

namespace game {
namespace {

constexpr int cloudCooldown = 300;
constexpr int smsCooldown = 60;

// What the parameter server's first and third switch show. The second is the store's.
constexpr int redeemSwitch = 0;
constexpr int promotionSwitch = 2;

void followSwitch(Node& node, int index) {
    if (gameManager().isPartnerEdition()) {
        node.add<HLOnlineParamVeskar>(index);
    } else {
        node.add<HLOnlineParam>(index);
    }
}

/// A hint that keeps its room while it is hidden, so that the window does not jump.
Ref<Node> addHint(ui::Box parent, std::string_view key) {
    return parent.stack().height(28).label(key, Style::Note).color(ui::colors::bad).left().hidden();
}

}  // namespace

CloudButtons buildCloudCard(ui::Box card, Action upload, Action download) {
    const auto heading = card.asColumn().on(Surface::Card).padding(16).row();
    heading.icon("Icons/cloud", 72);
    const auto words = heading.column(2).grow();
    words.label("CloudSave", Style::Heading).left();
    words.label("CloudSaveNote", Style::Note).left();
    const auto buttons = card.buttonRow();
    return {buttons.button("uploadBtn", "CloudUpload", Tone::Go, std::move(upload)).icon("Icons/upload"),
            buttons.button("downloadBtn", "CloudDownload", Tone::Info, std::move(download)).icon("Icons/download")};
}

void AccountPage::build(Node& root) {
    const auto column = ui::Box(root).asColumn();
    buildAccount(column.row().on(Surface::Card).padding(16));
    const auto [upload, download] = buildCloudCard(
        column.group(), [] { saveManager().uploadBtnTapped(); }, [] { saveManager().downloladBtnTapped(); });
    uploadCD = upload.node().add<HLCountDown>("upoadData", cloudCooldown);
    downloadCD = download.node().add<HLCountDown>("downloadData", cloudCooldown);
    buildExtras(column);
}

void AccountPage::buildAccount(ui::Box card) {
    const bool partner = gameManager().isPartnerEdition();
    card.icon("Icons/king", 72);
    const auto words = card.column(2).grow();
    words.label(partner ? "切换账号" : "手机账号", Style::Heading).left();
    accountText = words.text("accountText", Style::Note).left().wraps(false);
    accountText->editStyle().rich = false;
    loginBtn = card.button("loginBtn", "LogIn", Tone::Go, [] { saveManager().loginBtnTapped(); }).small();
    accountBtn = card.button("accountBtn", partner ? "SwitchToOther" : "LogOut", Tone::Plain, [] {
                         saveManager().logoutBtnTapped();
                     }).small();
}

void AccountPage::buildExtras(ui::Box column) {
    const auto invite =
        column.button("inviteBtn", "InviteFriends", Tone::Gold, [] { saveManager().inviteBtnTapped(); }).icon("Icons/team");
    inviteCD = invite.node().add<HLCountDown>("invite");

    const auto buttons = column.buttonRow();
    const auto redeem = buttons.button("redeemBtn", "RedeemTitle", Tone::Magic, [] { panel<HLRedeem>().showRedeemPanel(); });
    followSwitch(redeem.icon("Icons/gift").node(), redeemSwitch);
    const auto promotion =
        buttons.button("promotionBtn", "MoreGames", Tone::Wood, [] { TXCrossPromoPanel::instance().Show(); });
    followSwitch(promotion.icon("Icons/play").node(), promotionSwitch);
}

void PhoneLoginPanel::build(Node& root) {
    constexpr int longestEntry = 20;
    const auto page = ui::window(root, "手机账号", {.onClose = [] { saveManager().closeLoginPanel(); }, .width = 620});
    const auto heading = page.row();
    heading.icon("Icons/cloud", 88);
    heading.label("PhoneLoginNote").left().grow();

    const auto form = page.column(4);
    phoneInput = form.input("phoneInput", "PhoneNumber", longestEntry);
    phoneHint = addHint(form, "PhoneNumberHint");
    const auto codeLine = form.row();
    codeInput = codeLine.input("codeInput", "SmsCode", longestEntry).grow();
    const auto codeBtn = codeLine.button("getCodeBtn", "GetSmsCode", Tone::Info, [] { saveManager().getCodeBtnTapped(); });
    codeCD = codeBtn.small().width(200).node().add<HLCountDown>("getCode", smsCooldown);
    codeHint = addHint(form, "SmsCodeHint");
    page.button("confirmBtn", "LogIn", Tone::Go, [] { saveManager().loginByPhone(); });
}

}  // namespace game
