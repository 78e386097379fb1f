/*
 * Lays out the kingdom card and stores references to the nodes that change later. `build` fills
 * the main page from top to bottom, then hangs the rename and level-up panels on the root as
 * hidden groups. Apart from fixed captions and the price of a rename, the contents are left to
 * methods that write through the stored references. The buttons only forward to methods of the
 * panel, and their handlers capture `this`, so the panel has to outlive its nodes.
 */
#include "frame/views/widgets/ornaments.h"
#include "home/views/kingdom/share_panel.h"
#include "home/views/scene/home_scene.h"
#include "knights/views/lists/page_controller.h"

namespace game {

using ui::Box;

void HLSharePanel::build(Node& root) {
    const auto page = ui::window(root, "KingdomTitle", {.onClose = [this] { closeBtnTapped(); }});
    buildRuler(page);
    buildLevel(page);

    const Box record = page.row().on(Surface::Card).padding({20, 8, 12, 8});
    playerInfoText = record.text("statistics").fontSize(23).left().grow();
    codeImage = record.image("code").size(136);
    pageController = page.add<SDPageController>("team", SDPageController::Form::Team);

    buildShareButtons(page);
    // These two hang on the root, not on the page, so they stay out of the page's column and can
    // cover it as a whole.
    buildRenamePanel(root);
    buildUpgradePanel(root);
}

void HLSharePanel::buildRuler(Box page) {
    const Box ruler = page.row(18);
    kindomImg = SDHomeScene::addRulerPortrait(ruler.group().size(140));
    const Box lines = ruler.column(4).grow();
    kingdomNameInfo1 = lines.text("name", Style::Heading).fontSize(38).left();
    // With rich text off, tags inside a name appear as plain characters and cannot restyle the
    // heading.
    kingdomNameInfo1->editStyle().rich = false;
    kingdomLv = lines.text("level", Style::Title).fontSize(44).color(ui::colors::gold).left();

    const Box tools = ruler.column(8);
    tools.iconButton("renameBtn", "Icons/rename", [this] { renameBtnTapped(); }).size(64);
    tools.iconButton("infoBtn", "Icons/help", infoBtnTapped).size(64);
}

void HLSharePanel::buildLevel(Box page) {
    const Box well = page.column(8).on(Surface::Well).padding({18, 12});
    const Box titles = well.row(8);
    kingdomTitle = titles.text("rank", Style::Value).left().grow();
    titles.icon("Icons/arrowRight", 30);
    kingdomNextTitle = titles.text("nextRank", Style::Value).color(ui::colors::good).right().grow();
    kingdomProgess = well.bar("progress", Tone::Gold).height(34);
    // The hint is the bar's own label, not a separate text: writing to `kingdomLvHint` changes the
    // caption of `kingdomProgess`.
    kingdomLvHint = kingdomProgess->label;

    const Box next = well.row();
    kingdomHint = next.text("hint").fontSize(23).left().grow();
    upgradeKindomLvBtn =
        next.button("upgradeKindomLvBtn", "KingdomLevelUp", Tone::Gold, [this] { upgradeKindomLvBtnTapped(); });
}

void HLSharePanel::buildShareButtons(Box page) {
    const Box buttons = page.buttonRow().named("shareButtons").padding({0, 8, 0, 0});
    // Pins the reward tag to the top of a button and returns it, so that the caller can keep it.
    // `refershWeiBoWechatMoments` later hides each tag once its reward is taken, while the button
    // stays usable.
    const auto addReward = [](Box button) {
        const Box tag = button.group("reward").asRow().on(Surface::Tag).centredOn(Anchor::Top, {0, 4});
        tag.label("KingdomShareReward", Style::Small).fontSize(18);
        return tag;
    };
    // A local is enough here: only the tag of the general button is switched later, whereas the
    // other two buttons are also hidden as a whole on some channels.
    const auto general = buttons.button("shareBtn", "KingdomShare", Tone::Go, [this] { ShareButtonTapped(); });
    shareHintText = addReward(general.icon("Icons/share").box());
    weiboBtn = buttons.button("weiboBtn", "KingdomWeibo", Tone::Info, [this] { ShareWeiBoButtonTapped(); });
    weiboBtnText = addReward(*weiboBtn);
    momentsBtn = buttons.button("momentsBtn", "KingdomMoments", Tone::Info, [this] { ShareFriendButtonTapped(); });
    momentsBtnText = addReward(*momentsBtn);
}

void HLSharePanel::buildRenamePanel(Box root) {
    constexpr int longestName = 12;
    // The group holds the whole window, so switching this one node shows or hides the prompt, the
    // field and the buttons together.
    kingdomNamePanel = root.group("rename").hidden();
    const auto page =
        ui::window(*kingdomNamePanel, "KingdomRename", {.onClose = [this] { closeRenamePanel(); }, .width = 600});
    page.label("KingdomRenamePrompt");
    const Box line = page.row();
    inputField = line.input("nameInput", "NamePlaceholder", longestName).grow();
    line.iconButton("randomNameBtn", "Icons/dice", [this] { getRandomNameBtnTapped(); }).size(72);
    kingdomNameHint = page.label("NameEmptyHint", Style::Note).color(ui::colors::bad);
    // The caption takes its figure from `renamePrice`, so a new price needs no change here.
    page.button("confirmNameBtn", "Confirm", Tone::Go, [this] { confirmNameBtnTapped(); })
        .priced("Icons/gem", cat(renamePrice))
        .minWidth(240)
        .hug();
}

void HLSharePanel::buildUpgradePanel(Box root) {
    kingdomUpgradePanel = root.group("levelUp").hidden();
    // Added before the column, so that the contents are drawn over it.
    ui::backdrop(*kingdomUpgradePanel).color(ui::colors::night.withAlpha(0.88F));
    const Box column = Box(*kingdomUpgradePanel).column(24).align(Align::Centre);
    lvUpImg = column.image("banner").size(560, 280);
    addShowpiece(column, "Store/gemPack/1", 220);
    kingdomUpgradeReward = column.amount("reward", "Icons/gem", Style::Title);
    column.button("okBtn", "OK", Tone::Gold, [this] { closeUpgradePanel(); }).minWidth(260);
    addMotes(*kingdomUpgradePanel, {640, 800});
}

}  // namespace game
