/*
 * Builds the widgets of the account tab and of the phone login window, and leaves the account
 * rules to the save manager. Taps on upload, download, login, logout, invite and SMS code go to
 * `saveManager()`, looked up at the moment of the tap. The manager works back through the `Ref`
 * members filled here: it writes the account text, picks which of the login and logout buttons
 * shows, toggles the hints and runs the countdowns. `buildCloudCard` also serves the Game Center
 * page, which passes its own two actions.
 */
#include "online/views/account/account_page.h"

#include "data/rules/data_manager.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/widgets/adapters.h"
#include "frame/views/widgets/count_down.h"
#include "online/rules/parameter_server.h"
#include "online/views/account/save_manager.h"
#include "online/views/redeem/redeem_panel.h"
#include "store/views/offer_card.h"
#include "store/views/offers/cross_promo_panel.h"

namespace game {
namespace {

// In seconds. This one is the default of `addCooldown` and covers upload, download and invite; the
// shorter one is for the SMS code button.
constexpr int cloudCooldown = 300;
constexpr int smsCooldown = 60;

// What the parameter server's first and third switch show. The second is the store's.
constexpr int redeemSwitch = 0;
constexpr int promotionSwitch = 2;

// Ties a row to one switch of the parameter server. The index means the same in both branches; the
// partner edition just needs its own component to follow it.
void followSwitch(Node& node, int index) {
    if (gameManager().isPartnerEdition()) {
        node.add<HLOnlineParamVeskar>(index);
    } else {
        node.add<HLOnlineParam>(index);
    }
}

/// The button greys by itself; dimming it too would make its countdown hard to read.
HLCountDown& addCooldown(Button& button, std::string tag, int seconds = cloudCooldown) {
    HLCountDown& cooldown = button.node().add<HLCountDown>(std::move(tag), seconds);
    cooldown.cg = nullptr;
    return cooldown;
}

/// A row that leads to another window.
OfferCard& addLink(ui::Box column, std::string buttonName, const Offer& offer, Action open) {
    OfferCard& card = addOffer(column, "link", offer);
    card.picture->node().setSize({92, 92});
    // The rows made here all share the name "link", so the name of the button is what tells them
    // apart.
    card.button->node().name = std::move(buttonName);
    card.button->setText(T("AccountOpen"));
    card.button->setTone(Tone::Gold);
    card.button->addListener(std::move(open));
    return card;
}

void addCloudDisc(ui::Box parent) {
    parent.image("disc", "Kit/round").size(88).box().icon("Icons/cloud", 58);
}

/// A hint that keeps its room while it is hidden, so that the window does not jump.
Ref<Node> addHint(ui::Box parent, std::string_view key) {
    return parent.stack().height(28).label(key, Style::Note).color(ui::colors::bad).left().hidden();
}

}  // namespace

// Knows nothing of who answers the buttons: both actions come from the caller, and the two widgets
// are handed back so that the caller can add to them, as `AccountPage` does with its cooldowns.
CloudButtons buildCloudCard(ui::Box card, Action upload, Action download) {
    const auto heading = card.asColumn().on(Surface::Card).padding(16).row();
    addCloudDisc(heading);
    const auto words = heading.column(2).grow();
    words.label("CloudSave", Style::Heading).left();
    words.label("CloudSaveNote", Style::Note).left();
    const auto buttons = card.buttonRow();
    // The members are filled in the order of `CloudButtons`, upload and then download. Braced
    // initialisers run from left to right, so the upload button is also the first to be created.
    return {buttons.button("uploadBtn", "CloudUpload", Tone::Go, std::move(upload))
                .icon("Icons/upload")
                .sound(static_cast<int>(Sound::Upload)),
            buttons.button("downloadBtn", "CloudDownload", Tone::Info, std::move(download))
                .icon("Icons/download")
                .sound(static_cast<int>(Sound::Download))};
}

void AccountPage::build(Node& root) {
    const auto column = ui::Box(root).asColumn(10);
    buildAccount(column.row().on(Surface::Card));
    const auto [upload, download] = buildCloudCard(
        column.group(), [] { saveManager().uploadBtnTapped(); }, [] { saveManager().downloladBtnTapped(); });
    // These waits are started by the save manager once an upload or a restore has succeeded, not
    // by the tap, so a failed try can be repeated at once.
    uploadCD = addCooldown(*upload, "upoadData");
    downloadCD = addCooldown(*download, "downloadData");
    buildExtras(column);
}

// Creates both the login and the logout button. `HLSaveManager::checkUserLogInState` later shows
// one of them and fills `accountText`, so nothing here depends on the login state.
void AccountPage::buildAccount(ui::Box card) {
    const bool partner = gameManager().isPartnerEdition();
    // A stored value of 2 gives the queen's portrait; any other value gives the king's.
    constexpr int queen = 2;
    card.icon(player().sex == queen ? "Portraits/queen" : "Portraits/king", 88);
    const auto words = card.column(2).grow();
    words.label(partner ? "切换账号" : "手机账号", Style::Heading).left();
    accountText = words.text("accountText", Style::Note).left().wraps(false);
    // The text is an account id from outside the game, so it is shown as it stands; with rich text
    // on, a piece such as "<b>" in it could be taken for markup.
    accountText->editStyle().rich = false;
    loginBtn = card.button("loginBtn", "LogIn", Tone::Go, [] { saveManager().loginBtnTapped(); }).small();
    // Both captions lead to `logoutBtnTapped`, which itself tells the partner's account switch
    // from a plain logout.
    accountBtn = card.button("accountBtn", partner ? "SwitchToOther" : "LogOut", Tone::Plain,
                             [] { saveManager().logoutBtnTapped(); })
                     .small();
}

void AccountPage::buildExtras(ui::Box column) {
    const OfferCard& invite = addLink(column, "inviteBtn", {"Store/gemPack/3", "InviteFriends", "InviteNote"},
                                      [] { saveManager().inviteBtnTapped(); });
    // The save manager uses this countdown to enable or disable the button as well, by the login
    // and by the invite switch it has read.
    inviteCD = addCooldown(*invite.button, "invite");
    const OfferCard& redeem = addLink(column, "redeemBtn", {"Store/dailyGift/0", "RedeemTitle", "RedeemNote"},
                                      [] { panel<HLRedeem>().showRedeemPanel(); });
    followSwitch(redeem.node(), redeemSwitch);
    const OfferCard& promotion = addLink(column, "promotionBtn", {"Store/promotion", "MoreGames", "MoreGamesNote"},
                                         [] { TXCrossPromoPanel::instance().Show(); });
    followSwitch(promotion.node(), promotionSwitch);
    // Lists the redeem and promotion rows, which also follow a switch each; the invite row is in
    // neither scheme.
    column.node().add<HLHideToApple>().transforms = {redeem.node(), promotion.node()};
}

// Fills the fields that the phone login reads. The hints start hidden, and `HLSaveManager::login`
// hides them again at each opening, since the panel may still show the refusals of an earlier try.
void PhoneLoginPanel::build(Node& root) {
    constexpr int longestEntry = 20;
    const auto page = ui::window(root, "手机账号", {.onClose = [] { saveManager().closeLoginPanel(); }, .width = 620});
    const auto heading = page.row();
    addCloudDisc(heading);
    heading.label("PhoneLoginNote").left().grow();

    const auto form = page.column(4);
    // The limit of 20 characters just bounds the typing, here and for the code. Whether an entry
    // looks right is tested by the save manager when a button is tapped.
    phoneInput = form.input("phoneInput", "PhoneNumber", longestEntry);
    phoneHint = addHint(form, "PhoneNumberHint");
    const auto codeLine = form.row();
    codeInput = codeLine.input("codeInput", "SmsCode", longestEntry).grow();
    const auto codeBtn =
        codeLine.button("getCodeBtn", "GetSmsCode", Tone::Info, [] { saveManager().getCodeBtnTapped(); });
    // The wait of 60 seconds begins in `getCodeBtnTapped`, after the number has passed its test,
    // so a mistyped number does not block the button.
    codeCD = addCooldown(*codeBtn.width(210), "getCode", smsCooldown);
    codeHint = addHint(form, "SmsCodeHint");
    page.button("confirmBtn", "LogIn", Tone::Go, [] { saveManager().loginByPhone(); });
}

}  // namespace game
