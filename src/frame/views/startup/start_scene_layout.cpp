/*
 * Builds the node tree of the title screen and registers it as the scene "Open", which the story
 * scene loads when it ends. build() lays out the background, the fire, the logo and the menu, then
 * three hidden panels, and fills the members that the rest of HLStartScene works with. What is
 * visible at first is decided later: start() chooses the logo's picture, the fire and the panels
 * from the player's data. The buttons call straight back into the class.
 */
#include "frame/rules/device.h"
#include "frame/views/startup/select_sex.h"
#include "frame/views/startup/start_scene.h"
#include "frame/views/widgets/adapters.h"
#include "frame/views/widgets/frame_anim.h"
#include "frame/views/widgets/link_text.h"
#include "frame/views/widgets/ornaments.h"
#include "online/views/online_scene.h"
#include "online/views/partner/veskar_restore.h"

namespace game {
namespace {

constexpr int longestName = 12;

void buildStartScene(Node& scene) {
    ui::Box(scene).add<HLStartScene>("HLStartScene").fill();
    ui::Box(scene).add<HLClickManager>("HLClickManager");
    addOnlineServices(scene);
}

const SceneRegistration registration("Open", &buildStartScene);

Emitter embers() {
    return {.sprite = "Battle/Weather/ember",
            .rate = 14,
            .loop = true,
            .life = {1.5F, 3},
            .area = {900, 80},
            .direction = {70, 110},
            .speed = {90, 220},
            .size = {14, 30},
            .spin = {-90, 90}};
}

}  // namespace

void HLStartScene::build(Node& root) {
    const ui::Box screen(root);
    screen.image("background", "Start/background").fill().cover();
    addMotes(screen, {720, 500}).offset({0, 330});
    fireEffect = addFlipbook(screen, "fireEffect", "Start/fire").stretched().across(Anchor::Bottom, -120, -40);
    fire = screen.add<ParticleSystem>("fire", embers()).at(Anchor::Bottom, {0, 100});
    // Built without a picture; refreshLogo() sets the one that suits the channel.
    logoImg = screen.image("logo").offset({0, 400});
    logoImg->node().add<IPhoneXHelper>(ShapeAdjustment{.OffsetY = 70});
    breathe(logoImg->node(), 1.025F, 4);
    buildMenu(screen);

    // The panels start hidden, and every one is reached through its member, so refreshLogo() and
    // the checks behind the start button can open them without searching the tree.
    buildNamePanel(screen.group("kingdomNamePanel").hidden().into(kingdomNamePanel));
    kingdomSexPanel = screen.add<HLSelectSex>("kingdomSexPanel").hidden();
    buildPermissionPanel(screen.group("permissionPanel").hidden().into(permissionPanel));
    // passPartnerAccount() reads this component on a tap in a partner edition, so it has to exist
    // before the button can be used.
    saveManager = screen.add<HLVeskarLeanCloud>("HLVeskarLeanCloud");
}

void HLStartScene::buildMenu(ui::Box screen) {
    const auto start = screen.button("startBtn", "StartGame", Tone::Gold, [this] { startBtnTapped(); });
    // The button's own sound is off because startBtnTapped() plays one itself, after its test for
    // the spinner. A tap that is ignored therefore stays silent.
    start.sound(Button::silent).size(380, 124).at(Anchor::Bottom, {0, 150});
    buttonStartText = ui::Widget(*start->caption).fontSize(50).named("buttonStartText");
    // Takes the place of the caption while the button is not ready: IEShowButtonStart() shows one
    // and hides the other.
    buttonStartLoading =
        start.box().image("buttonStartLoading", "Icons/spinner").size(72).at(Anchor::Centre, {0, 5}).hidden();
    breathe(start.node(), 1.04F, 1.6F);

    addLegalLinks(screen, Style::Small).on(Surface::Shade).at(Anchor::Bottom, {0, 20});
    screen.text("version", Style::Small)
        .says(device().settings.version)
        .at(Anchor::TopLeft, {18, -14})
        .node()
        .add<HLVersion>();

    // Both buttons use the same corner, so at most one of them may be built. The download button
    // also needs a link, as gotoDownloadPage() would have nothing to open without one.
    if (gameManager().isPartnerEdition()) {
        screen.iconButton("changeVQAccountBtn", "Icons/replace", changeVQAccount, "SwitchAccount")
            .at(Anchor::BottomRight, {-36, 170});
    } else if (!device().settings.links.officialDownload.empty()) {
        screen.iconButton("downloadBtn", "Icons/mail", popoutDownLoadAlert, "StartNews")
            .at(Anchor::BottomRight, {-36, 170});
    }
}

void HLStartScene::buildNamePanel(ui::Box sheet) {
    const auto page = ui::window(sheet.node(), "NameTitle", {.width = 600}).gap(12);
    addShowpiece(page, "Kingdom/castle", 170);
    page.label("NamePrompt");
    const ui::Box row = page.row();
    inputField = row.input("inputField", "NamePlaceholder", longestName).grow();
    row.iconButton("getRandomNameBtn", "Icons/dice", [this] { getRandomNameBtnTapped(); });
    // The hint's room is kept, so that the button stays where it is.
    kingdomNameHint = page.group().height(32).label("NameEmptyHint").color(ui::colors::bad).named("kingdomNameHint");
    // confirmNameBtnTapped() shows the hint when the name is empty; the first change to the text
    // takes it away again.
    inputField->onChanged = [this](const std::string& /*name*/) { kingdomNameHint->setActive(false); };
    page.button("confirmNameBtn", "Confirm", Tone::Go, [this] { confirmNameBtnTapped(); }).width(300);
}

void HLStartScene::buildPermissionPanel(ui::Box sheet) {
    const auto page = ui::window(sheet.node(), "PermissionTitle", {.width = 600}).gap(20);
    addShowpiece(page, "Icons/key", 130);
    page.label("PermissionText");
    const auto askHost = [this] {
        // The request to the host has to go out before the routine starts, because the routine
        // waits one second and then reads the answer from isAllPermissionOK.
        nextBtnTapped();
        startRoutine(IEShowPermissionPanel());
    };
    page.button("nextBtn", "Next", Tone::Go, askHost).width(300);
}

}  // namespace game
