/*
 * Builds the nodes of a window from its path and hands back a controller that still waits for its
 * alert. The name after the folder is looked up in a table of alert layouts and a table of damage
 * colours; any other name must be the plain message, or the call throws. An alert layout brings a
 * content function, which makes the middle of the page and points the window's fields at what it
 * made, for `Setup` and the factories to fill. Every builder has to set `alertWindow` and
 * `messageText`, as the controller uses both unchecked.
 */
#include "frame/views/popouts/popout_windows.h"

#include <stdexcept>

#include "frame/rules/device.h"
#include "frame/rules/sound_manager.h"
#include "frame/views/panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/widgets/ornaments.h"

namespace game {
namespace {

using Window = SLPopoutController;

constexpr float usualWidth = 600;
constexpr float wideWidth = 660;
/// What every gift pack holds besides its gold and its item.
constexpr const char* giftGems = "X20";
constexpr const char* giftTickets = "X20";

/// How a window looks. `content` fills the page between the picture and the buttons, and makes the message.
struct Template {
    // Matched whole against the path without its folder. The table's rows fill these fields by
    // position, so a new field belongs at the end, with a default.
    std::string_view name;
    // A plain function pointer, so a content function can capture nothing: all it works with comes
    // through the window and the page.
    void (*content)(Window& window, ui::Box page);
    std::string_view titleKey = {};
    std::string_view picture = {};
    std::string_view confirmKey = "Confirm";
    /// Without a key, cancel is the cross in the corner.
    std::string_view cancelKey = "Cancel";
    float width = usualWidth;
    /// What a second confirm button costs, in gems.
    const char* gemPrice = nullptr;
};

void sentence(Window& window, ui::Box page) {
    window.messageText = page.text("message").fontSize(30).minHeight(90);
}

void longText(Window& window, ui::Box page) {
    window.messageText = page.text("message").left();
}

/// On a dark ground, as pale tints would be lost on parchment.
void tintedText(Window& window, ui::Box page) {
    window.messageText = page.column().on(Surface::Pill).padding(24).text("message", Style::Light).left();
}

void amount(Window& window, ui::Box page) {
    window.messageText = page.text("message", Style::Title).fontSize(46).color(ui::colors::gold).wraps();
}

void ticketOffer(Window& window, ui::Box page) {
    sentence(window, page);
    // The strip is made empty; `openTicketOffer` writes the number of tickets into it once the
    // window is open.
    window.woodNumText = page.row().on(Surface::Strip).hug().amount("tickets", "Icons/ticket");
}

struct Point {
    const char* icon;
    const char* key;
};

// Gives each point a card with its icon on a disc, and puts the alert's own message under the
// list. The list must not be kept, as its array lives only for the call.
void points(Window& window, ui::Box page, std::initializer_list<Point> list) {
    const ui::Box rows = page.column(8);
    for (const Point& point : list) {
        const ui::Box row = rows.row().on(Surface::Card);
        row.image("disc", "Kit/round").size(68).box().icon(point.icon, 46);
        // The label takes the width that the disc leaves.
        row.label(point.key).left().grow();
    }
    window.messageText = page.text("message");
}

void versionNotes(Window& window, ui::Box page) {
    page.text("version", Style::Heading).says("v" + device().settings.version);
    points(window, page,
           {{"Icons/hire", "VersionNotes1"},
            {"Icons/boss", "VersionNotes2"},
            {"Icons/forge", "VersionNotes3"},
            {"Icons/home", "VersionNotes4"},
            {"Icons/reborn", "VersionNotes5"}});
}

void quickGuide(Window& window, ui::Box page) {
    points(window, page,
           {{"Icons/team", "QuickGuide1"},
            {"Icons/train", "QuickGuide2"},
            {"Icons/home", "QuickGuide3"},
            {"Icons/quests", "QuickGuide4"},
            {"Icons/reborn", "QuickGuide5"}});
}

void monthCard(Window& window, ui::Box page) {
    points(window, page,
           {{"Icons/speed", "PopoutVipSpeed"},
            {"Icons/gold", "PopoutVipGold"},
            {"Icons/gem", "PopoutVipGems"},
            {"Icons/medal", "PopoutVipMedals"}});
}

void community(Window& window, ui::Box page) {
    page.label("CommunityText");
    const std::string& group = device().settings.links.chatGroup;
    // The line is left out when the settings name no group, as its wording is built around the
    // name.
    if (!group.empty()) page.text("group", Style::Heading).says(T("CommunityGroup", group));
    window.messageText = page.text("message");
}

void makerNews(Window& window, ui::Box page) {
    page.label("MakerNewsText");
    window.messageText = page.text("message");
}

void partnerGift(Window& window, ui::Box page) {
    page.label("PopoutGiftText").fontSize(30);
    window.messageText = page.text("message");
}

// Lays out a table as three tall texts instead of a grid. The rows stay level only because the
// columns share font size, line spacing and heading height, and none of them wraps. The names take
// five lines, so the texts for before and after need the same five values in the same order, split
// by line breaks.
void trainingResult(Window& window, ui::Box page) {
    constexpr float lineSpacing = 1.9F;
    const ui::Box table = page.row(8).on(Surface::Well).align(Align::Start).padding({20, 12});
    const auto column = [&](std::string name, std::string_view headingKey, Style style) {
        const ui::Box box = table.column(0).grow();
        // The fixed height keeps the first rows level, also in the names column, whose heading has
        // no key.
        box.label(headingKey, Style::Note).height(34);
        const auto text = box.text(std::move(name), style).fontSize(26).wraps(false);
        // Set on each column alike; a different spacing in one would push its rows further off
        // with every line.
        text->editStyle().lineSpacing = lineSpacing;
        return text;
    };
    column("names", "", Style::Body)
        .left()
        .says(cat(T("StatHp"), '\n', T("StatMp"), '\n', T("StatStr"), '\n', T("StatMgDamage"), '\n',
                  T("StatFightForce")));
    window.woodNumText = column("before", "PopoutBefore", Style::Body);
    table.icon("Icons/arrowRight", 44).alignSelf(Align::Centre);
    window.messageText = column("message", "PopoutAfter", Style::Small);
}

// The parts of one cell that a window may want to fill later. Each layout chooses which of the
// window's fields they go to.
struct Prize {
    Ref<Image> picture;
    Ref<Text> count;
    Ref<Text> name;
};

ui::Box shelf(ui::Box page) {
    return page.row(8).on(Surface::Well).align(Align::Start).justify(Justify::SpaceEvenly);
}

// Makes one cell: a framed item with its count, and the name under it. An empty `picture`,
// `nameKey` or `count` leaves that part to be written later through the returned refs.
Prize prize(ui::Box shelf, Sprite picture, std::string_view nameKey, std::string count = {}, int rarity = 3) {
    const ui::Box cell = shelf.column(4).width(128);
    const auto item = cell.itemFrame("item").hug();
    item->show(picture, rarity, std::move(count));
    return {item->picture, item->count, cell.label(nameKey).fontSize(20)};
}

void materials(Window& window, ui::Box page) {
    const ui::Box row = shelf(page);
    // Only the counts are kept, as the pictures are fixed and the factory writes nothing else.
    window.woodNumText = prize(row, "Icons/wood", "").count;
    window.stoneNumText = prize(row, "Icons/stone", "").count;
    window.copperNumText = prize(row, "Icons/copper", "").count;
    window.messageText = page.text("message");
}

void dailyReward(Window& window, ui::Box page) {
    const ui::Box row = shelf(page);
    window.woodNumText = prize(row, "Icons/gem", "Diamonds", {}, 4).count;
    // Both material cells start without picture and name, which the factory sets from the
    // `DailyReward` after opening.
    const Prize first = prize(row, {}, "");
    window.star5EquipImage = first.picture;
    window.star5EquipName = first.name;
    window.stoneNumText = first.count;
    const Prize second = prize(row, {}, "");
    window.rewardMaterialImage = second.picture;
    window.rewardMaterialName = second.name;
    window.copperNumText = second.count;
    window.messageText = page.text("message");
}

/// The message is the gold. Gives the cell of the gift's item.
ui::Box giftShelf(Window& window, ui::Box page, Sprite item, std::string_view itemKey) {
    const ui::Box row = shelf(page);
    // The alert's message is shown as the count under the gold coin, so it should be a short
    // amount and not a sentence.
    window.messageText = prize(row, "Icons/gold", "Coins").count;
    window.stoneNumText = prize(row, "Icons/gem", "Diamonds", giftGems, 4).count;
    const Prize special = prize(row, item, itemKey, "X1", 5);
    window.star5EquipImage = special.picture;
    window.star5EquipName = special.name;
    window.copperNumText = special.count;
    // The name sits directly in the cell's column, so its parent is the whole cell. Callers use it
    // to hide the item or to reach the row.
    return *special.name->node().parent();
}

ui::Box giftOffer(Window& window, ui::Box page, Sprite item, std::string_view itemKey) {
    const ui::Box cell = giftShelf(window, page, item, itemKey);
    // The cell's parent is the shelf, so the tickets join the same row as its last cell. Four
    // cells of 128 with three gaps of 8 take 536, which the wide windows hold.
    prize(*cell.node().parent(), "Icons/ticket", "PopoutGiftTickets", giftTickets);
    return cell;
}

void noviceOffer(Window& window, ui::Box page) {
    giftOffer(window, page, "Sprites/EquipImage/handheld0_9", "PopoutGiftEquip");
}

void noviceOfferWithoutItem(Window& window, ui::Box page) {
    // The item's cell is made and then hidden, not left out, so the item's fields are set as in
    // the other gift layouts.
    giftOffer(window, page, {}, "").hidden();
}

void dailyOffer(Window& window, ui::Box page) {
    giftOffer(window, page, "Sprites/PotionImage/potion10081", "PopoutGiftStone");
}

void giftResult(Window& window, ui::Box page) {
    giftShelf(window, page, {}, "");
}

void giftResultWithoutItem(Window& window, ui::Box page) {
    // `openGiftResult` writes the item's picture and name in this layout too, and would meet null
    // refs if the cell were never built.
    giftShelf(window, page, {}, "").hidden();
}

// clang-format off
constexpr Template templates[] = {
    {"PopoutConfirm", sentence},
    {"PopoutConfirmCon", sentence},
    {"PopoutConfirmBoss", sentence, "PopoutBossTitle", "Home/dimensionBoss", "PopoutChallenge"},
    {"PopoutDownloadCNVersion", sentence, "PopoutNoticeTitle", "Portraits/speaker1", "PopoutDownload", "PopoutLater"},
    {"PopoutConfirmConLong", longText, "PopoutNoticeTitle", "", "OK", "", wideWidth},
    {"PopoutConfirmConLong3", versionNotes, "VersionNotesTitle", "", "OK", "", wideWidth},
    {"PopoutConfirmConLong4", community, "CommunityTitle", "Portraits/speaker3", "OK", ""},
    {"PopoutConfirmConLong5", quickGuide, "QuickGuideTitle", "", "OK", "", wideWidth},
    {"PopoutConfirmConLong6", makerNews, "MakerNewsTitle", "Start/makerMark", "OK", ""},
    {"PopoutTrainConfirmCon", trainingResult, "PopoutTrainTitle", "", "OK", "", wideWidth},
    {"PopoutCoinRewardConfirmCon", amount, "YouGetRewards", "Store/goldPack/1", "OK", ""},
    {"PopoutGemRewardConfirmCon", amount, "YouGetRewards", "Store/gemPack/2", "OK", ""},
    {"PopoutMaterialRewardConfirmCon", materials, "YouGetRewards", "", "OK", ""},
    {"PopoutFreeCoinConfirmCon", amount, "", "Store/goldPack/2"},
    {"PopoutConfirmFail", sentence, "PopoutFailTitle", "Portraits/speaker1", "OK", ""},
    {"PopoutConfirmAdsExplain", sentence, "", "Store/adReward", "OK", ""},
    {"PopoutForgeUnlockConfirmCon", tintedText, "PopoutNoticeTitle", "", "OK", "", wideWidth},
    {"PopoutAndroidVipStorePurchaseConfirmCon", monthCard, "PopoutVipTitle", "Store/subscription"},
    {"PopoutNoviceGiftPurchaseConfirmCon", noviceOffer, "", "Store/noviceGift/2", "Buy", "Cancel", wideWidth},
    {"PopoutNoviceGiftPurchaseHideEquip", noviceOfferWithoutItem, "", "Store/noviceGift/0", "Buy"},
    {"PopoutDailyNoviceGiftPurchaseConfirmCon", dailyOffer, "", "Store/dailyGift/0", "Buy", "Cancel", wideWidth},
    {"PopoutNoviceGiftPurchaseSuccessConfirmCon", giftResult, "YouGot", "Store/noviceGift/1", "OK", ""},
    {"PopoutNoviceGiftPurchaseSuccessHideEquip", giftResultWithoutItem, "YouGot", "Store/noviceGift/0", "OK", ""},
    {"PopoutAds1", ticketOffer, "", "Store/tickets", "PopoutUseTicket", "WatchVideo"},
    {"PopoutAds2", ticketOffer, "", "Store/tickets", "PopoutUseTicket", "", usualWidth, "2"},
    {"PopoutQKGif1Popout", partnerGift, "PopoutGiftTitle", "Store/firstCharge", "OK", ""},
    {"PopoutDailyReward", dailyReward, "PopoutDailyTitle", "Store/subscription", "OK", ""},
    {"RatePopout", sentence, "", "Portraits/speaker1", "PopoutRate", "PopoutLater"},
    {"FeedbackPopout", sentence, "", "Portraits/speaker2", "PopoutFeedback", "PopoutLater"},
};
// clang-format on

struct DamageLook {
    // The names here must match what `CreateDamagePopoutMessage` puts together: the common stem,
    // and for "font1" to "font3" the digit after it.
    std::string_view name;
    Color color;
};

constexpr DamageLook damageLooks[] = {{"PopoutDamageMessage", ui::colors::cream},
                                      {"PopoutDamageMessage1", ui::colors::brightBad},
                                      {"PopoutDamageMessage2", ui::colors::gold},
                                      {"PopoutDamageMessage3", ui::colors::brightInfo}};

void standAlone(ui::Box button) {
    // Without this, a button that is alone in its row would stretch across it.
    button.grow(0).width(300);
}

void addButtons(Window& window, ui::Box page, const Template& look) {
    // Shared by the confirm and OK buttons, which is why OK reports `OnConfirm`. The handlers hold
    // the window by reference, which works because the buttons live under the window's own node.
    const auto confirm = [&window] { window.ConfirmTapped(); };
    const ui::Box row = page.buttonRow();
    if (!look.cancelKey.empty()) {
        // In the ticket offer, cancel is a choice of its own and not a refusal, so it gets a
        // bright tone and the usual tap sound instead of the closing one.
        const bool declines = look.cancelKey != "WatchVideo";
        window.cancelButton = row.button("cancelButton", look.cancelKey, declines ? Tone::Plain : Tone::Magic,
                                         [&window] { window.CancelTapped(); })
                                  .sound(static_cast<int>(declines ? Sound::Close : Sound::UI));
    }
    window.confirmButton = row.button("confirmButton", look.confirmKey, Tone::Go, confirm);
    // "PopoutAds2" has no cancel button in the row, but its price of "2" gems brings a second
    // confirm, so the first must go on sharing the row.
    if (look.cancelKey.empty() && !look.gemPrice) standAlone(window.confirmButton->node());
    if (look.gemPrice) {
        row.button("confirmButton2", "", Tone::Magic, [&window] { window.Confirm2Tapped(); })
            .priced("Icons/gem", look.gemPrice);
    }
    // Every alert window gets the confirm and the OK button, because the layout does not know the
    // alert's type. `Show` then leaves on the ones that the type calls for.
    window.okayButton = row.button("okayButton", "OK", Tone::Go, confirm);
    standAlone(window.okayButton->node());
}

void buildAlert(Window& window, const Template& look) {
    ui::WindowOptions options{.width = look.width};
    // The cross reports the same answer as a cancel button would, and closes the window whatever
    // the alert says about dismissing.
    if (look.cancelKey.empty()) options.onClose = [&window] { window.CancelTapped(); };
    // Any window may be given a title, so each gets a ribbon.
    const ui::Window page = ui::window(window.node(), "PopoutNoticeTitle", options);
    page.gap(20);
    // Replaces the key that the ribbon was made with. A title in the alert replaces this one in
    // turn, when `fillIn` runs.
    page.title->setText(ui::translate(look.titleKey));
    window.titleText = page.title;
    window.blackLayer = window.node().find("backdrop")->get<Image>();
    window.alertWindow = ui::Box(*page.node().parent()).offset({});
    // The cross takes the place of the cancel button in the same field, so `Show` turns it on and
    // off by the same rule. `addButtons` leaves the field alone in that case.
    if (page.closeButton) window.cancelButton = ui::Widget(*page.closeButton).named("cancelButton");
    if (!look.picture.empty()) addShowpiece(page, look.picture, 190);
    // The picture, the content and the buttons are added in the order in which they stand on the
    // page.
    look.content(window, page);
    addButtons(window, page, look);
}

void buildMessage(Window& window) {
    // Messages open 100 apart: a strip of two lines must stay a little lower than that, or neighbours touch.
    const ui::Box strip =
        ui::Box(window.node()).stack().on(Surface::Wood).padding({32, 12}).minWidth(320).maxWidth(680);
    // The strip moves and folds, not the window's node. Title, buttons and dark layer stay unset,
    // which the controller checks for, so a message does not dim the screen.
    window.alertWindow = strip;
    window.messageText = strip.text("message", Style::Light).fontSize(28);
    window.node().takesInput = false;
}

void buildDamage(Window& window, Color color) {
    const auto text = ui::Box(window.node()).text("message", Style::Title).color(color);
    // One node serves as both window and message, so the fades and the glide act on the text
    // itself.
    window.alertWindow = text;
    window.messageText = text;
}

}  // namespace

SLPopoutController& instantiateWindow(std::string_view path) {
    // "Windows/PopoutAds1" becomes "PopoutAds1". A path outside the folder gets a blank name,
    // which matches no window and ends in the throw below.
    const std::string_view name = path.starts_with(windowFolder) ? path.substr(windowFolder.size()) : "";
    const auto* alert = std::ranges::find(templates, name, &Template::name);
    const auto* damage = std::ranges::find(damageLooks, name, &DamageLook::name);
    const bool isAlert = alert != std::end(templates);
    const bool isDamage = damage != std::end(damageLooks);
    // Thrown before anything is added, so an unknown path leaves no half-built window in the
    // scene.
    if (!isAlert && !isDamage && name != "PopoutMessage") throw std::invalid_argument(cat("no window \"", path, '"'));

    logDebug(cat("loading file ", path));
    // The name is copied into a string, since the view points into the caller's path.
    Window& window = *ui::Box(world().scenes().active()).add<Window>(std::string(name)).fill();
    if (isAlert) {
        buildAlert(window, *alert);
    } else if (isDamage) {
        buildDamage(window, damage->color);
    } else {
        buildMessage(window);
    }
    // Nothing is shown or filled in yet: the caller has to go on with `Setup` or `SetupMsgFlow`.
    return window;
}

}  // namespace game
