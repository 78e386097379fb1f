/*
 * Builds the widgets of the settings window and stores the references that the refresh and tap
 * methods work on, so `build` has to run before any of them. The game page goes into the tabs that
 * the save manager makes, while the statistics sheet and the introduction start hidden. Names,
 * figures and switch states are left blank here and come with the first refresh.
 */
#include "frame/rules/device.h"
#include "frame/views/developer/debug_manager.h"
#include "frame/views/settings/setting_panel.h"
#include "frame/views/widgets/adapters.h"
#include "frame/views/widgets/link_text.h"
#include "frame/views/widgets/ornaments.h"
#include "online/views/account/push_toggle.h"
#include "online/views/account/save_manager.h"

namespace game {
namespace {

// The whole tile takes the tap, not just the lever. The two images are returned in the order of
// the fields of `Switch`, and the lever has no sprite until `Switch::show` gives it one.
HLSettingPanel::Switch addSwitch(ui::Box row, std::string name, Sprite icon, std::string_view key, Action flip) {
    const ui::Box tile = row.column(6).on(Surface::Card).align(Align::Centre).grow().named(std::move(name));
    tile.tappable(std::move(flip));
    const Ref<Image> picture = tile.image("disc", "Kit/round").size(80).box().icon(icon, 52);
    tile.label(key).wraps(false);
    return {picture, tile.image("lever").size(92, 50)};
}

/// A name that the player typed is shown as it stands, tags and all.
ui::Widget<Text> addKingdomName(ui::Box parent) {
    const auto name = parent.text("kingdomName", Style::Heading).fontSize(36);
    name->editStyle().rich = false;
    return name;
}

}  // namespace

// `root` must already have a parent, since the introduction is attached there. The window closes
// through `closeBtnTapped` rather than a plain `hide`, so that closing also ends the pause. The
// handlers capture `this`, so the panel must live as long as its widgets.
void HLSettingPanel::build(Node& root) {
    const auto page = ui::window(root, "SettingsTitle", {.onClose = [this] { closeBtnTapped(); }, .height = 1040});
    buildGamePage(saveManager().buildTabs(page));
    buildPlayerInfo(ui::Box(root).group("playerInfoPanel").hidden().into(playerInfoPanel));
    // Beside this panel and not within it, because it stays when the settings have gone.
    buildIntro(ui::Box(*root.parent()).group("introPanel").hidden().order(ui::orders::panel).into(introPanel));
}

void HLSettingPanel::buildGamePage(ui::Box page) {
    const ui::Box kingdom = page.row().on(Surface::Card);
    portrait = kingdom.image("portrait").size(104);
    const ui::Box names = kingdom.column(0).grow();
    kingdomNamePart1 = addKingdomName(names).left();
    kingdomNamePart2 = names.text("generation", Style::Note).left();
    kingdom.button("playerInfoBtn", "SettingsStatistics", Tone::Info, [this] { showPlayerInfoPanel(); }).small();

    const ui::Box switches = page.row(10);
    musicImage = addSwitch(switches, "musicBtn", "Icons/music", "SettingsMusic", [this] { musicBtnTapped(); });
    soundImage =
        addSwitch(switches, "soundEffectBtn", "Icons/sound", "SettingsSound", [this] { soundEffectBtnTapped(); });
    hapticImage =
        addSwitch(switches, "hapticTouchBtn", "Icons/haptic", "SettingsHaptic", [this] { hapticTouchBtnTapped(); });
    page.add<HLAndroidPush>("push");

    const ui::Box reading = page.buttonRow();
    reading.button("VersionContentBtn", "VersionNotesTitle", Tone::Info, VersionContentBtnTapped).icon("Icons/mail");
    reading.button("introBtn", "SettingsIntro", Tone::Info, [this] { introBtnTapped(); }).icon("Icons/quests");
    const ui::Box leaving = page.buttonRow();
    // This button and the next are made in every case, and `initSettingPanel` decides at each
    // opening which of them show. Outside `GameScene` with `IsDebug` off, the row stays empty.
    backHomeBtn = leaving.button("backHomeBtn", "SettingsBackHome", Tone::Danger, backHomeBtnTapped).icon("Icons/home");
    DebugButton =
        leaving.button("DebugButton", "SettingsDeveloper", Tone::Magic, [] { panel<HLDebugManager>().show(); });

    page.spacer().image("logo", gameLogo()).fill();
    addLegalLinks(page, Style::Note);
    page.text("version", Style::Note).says(device().settings.version).node().add<HLVersion>();
}

void HLSettingPanel::buildPlayerInfo(ui::Box sheet) {
    constexpr float lineSpacing = 2;
    // Closing the sheet hides nothing else: the settings stay open beneath it and the game stays
    // paused.
    const auto page =
        ui::window(sheet.node(), "SettingsStatistics", {.onClose = [this] { hidePlayerInfoPanel(); }, .width = 600});
    addShowpiece(page, "Kingdom/castle", 170);
    kingdomNameInfo1 = addKingdomName(page);
    kingdomNameInfo2 = page.text("generation", Style::Note);
    const ui::Box table = page.row().on(Surface::Card).padding({28, 12});
    // A label that wrapped would take two lines and push the labels below it out of step with
    // their values, so wrapping is off.
    playerInfoText = table.text("labels").wraps(false).left().grow();
    playerInfoText2 = table.text("values", Style::Value).right();
    // Both columns need the same spacing, or their rows would drift further apart with each line.
    // The list copies the references, which still lead to the same two texts.
    for (const Ref<Text>& column : {playerInfoText, playerInfoText2}) column->editStyle().lineSpacing = lineSpacing;
}

// The text is fixed, so no refresh method touches this sheet. Its close handler has to lift the
// pause itself, because the settings are already hidden by then.
void HLSettingPanel::buildIntro(ui::Box sheet) {
    const auto page = ui::window(sheet.node(), "SettingsIntro", {.onClose = [this] { introCloseBtnTapped(); }});
    page.image("logo", gameLogo()).height(290);
    page.column().on(Surface::Card).padding(22).label("IntroText").left();
}

}  // namespace game
