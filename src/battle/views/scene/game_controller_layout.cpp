/*
 * Builds the node tree of the battle scene and registers the scene by name. The battle manager is
 * created first, because most of the later steps store their nodes and buttons straight in it,
 * while the controller keeps the rest for itself. The field hangs under the shaking node; the HUD,
 * tray, banner and screen effects hang from the root beside it. Much of what is built here starts
 * hidden or transparent and waits for other code to show it.
 */
#include "battle/views/battle_orders.h"
#include "battle/views/scene/controls.h"
#include "battle/views/scene/field.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/action_bar.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "forge/views/potions/potion_functions.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "frame/views/widgets/camera_shake.h"
#include "frame/views/widgets/ornaments.h"
#include "online/views/online_scene.h"
#include "skills/views/detail/skill_detail.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/store_scene.h"

namespace game {

namespace {

constexpr float trayHeight = 262;
constexpr int skillSlots = 4;
constexpr float slotSide = 115;
constexpr Color socketShade = ui::colors::night.withAlpha(0.35F);
// Taken from the action panel's own spacing and scale, so that the sockets stay under the skill
// buttons if either changes.
constexpr float slotSpacing = SDActionPanelController::slotSpacing * SDActionPanelController::rowScale;

void buildBattleScene(Node& scene) {
    const auto controller = ui::Box(scene).add<SDGameController>("battle").fill();
    // Adding the controller has already run its build(), so the manager exists here and can be
    // given the top bar's coin text.
    controller->_battleManager->goldTarget = addTopBar(scene).coinText->node();
    addOnlineServices(scene);
    addPlayServices(scene);
    addStore(scene);
}

// A namespace-scope constant, so its constructor registers the builder during static
// initialisation, without a call from elsewhere.
const SceneRegistration registration("GameScene", &buildBattleScene);

/// The tray's five places, from the left: the skills, then the potions. They stand high enough over the row of
/// controls to leave room between them for the tag that hangs over the auto button.
Vec2 slotPosition(int index) {
    // Centres the row on x = 0: index 0 lands at -2 spacings, index 2 at 0 and the potions, index
    // 4, at +2. Dividing by 2.F keeps the row centred for an odd number of skills too.
    return {(static_cast<float>(index) - skillSlots / 2.F) * slotSpacing, 58};
}

}  // namespace

void SDGameController::build(Node& root) {
    // Has to come before the build steps: those for the field, HUD, tray and free coin all write
    // through this reference.
    _battleManager = root.add<SDBattleManager>();
    _battleManager->gameManager = this;
    _battleManager->f = root.addChild("potionFunctions").add<HLPotionFunctions>();
    buildField(root);
    buildScreenEffects(root);
    buildHud(root);
    buildTray(root);
    buildBanner(root);
    buildFreeCoin(root);
}

void SDGameController::buildField(Node& root) {
    const ui::Box field = ui::Box(root).add<CameraShake>("field").into(_cameraShake).fill().box().solid();
    _battleManager->mask = field;
    // The picture keeps its drawn size, so that its ground is under the fighters, unless the screen is larger still.
    backgroundImg = field.image("backgroundImg").cover().fill(-8).minWidth(960).minHeight(1600);
    backgroundParticles = field.add<ParticleSystem>("weather", Emitter{});
    // One ring for each enemy position, in the same order, so an index into one list fits the
    // other. They start transparent and get no position here.
    for (std::size_t place = 0; place < battle::EnemyPositions.size(); ++place) {
        EnemyPosBgEffect.push_back(field.image("ring", "Hud/footRing").color(Color::clear()));
    }
    enemyParent = field.group("enemies");
    heroParent = field.group("heroes");
    _battleManager->skilCastCenterPos = field.group("skilCastCenterPos").offset({0, -60});
}

void SDGameController::buildScreenEffects(Node& root) {
    const ui::Box screen = ui::Box(root).group().fill().order(battle::orders::screenEffects);
    // These three cover the whole screen, so they stay hidden until an effect needs them.
    fastVignette = screen.image("fastVignette", "Fx/vignette").stretched().fill().hidden();
    imgBlack = screen.wash("imgBlack", Color::black()).hidden();
    whiteEffectImage = screen.wash("whiteEffectImage", Color::white()).hidden();
}

void SDGameController::buildHud(Node& root) {
    const ui::Box hud = ui::Box(root).column(6).across(Anchor::Top, 0, -ui::metrics::topBarHeight - 8);
    hud.align(Align::Centre).order(battle::orders::hud);
    levelText = hud.stack().on(Surface::Banner).minWidth(250).text("levelText", Style::Title).fontSize(38);
    _levelBarManager = hud.add<LevelBarManager>("levelBar").offset({0, -8});
    _battleManager->actionBarManager = hud.add<SDActionBarManager>("actionBar");
    _battleManager->skillDetailPanel =
        hud.add<SDSkillDetailController>("skillDetail", SDSkillDetailController::Form::Banner).width(660).hidden();

    const ui::Box bubble = ui::Box(root).column().named("badgeHint").into(badgeHint).on(Surface::Parchment).width(330);
    bubble.at(Anchor::Centre, {170, -300}).order(battle::orders::hints).hidden().label("BossBadgeHint").fontSize(24);
}

void SDGameController::buildTray(Node& root) {
    SDBattleManager& battle = *_battleManager;
    const ui::Box tray = ui::Box(root).group("tray").across(Anchor::Bottom).height(trayHeight).solid();
    tray.order(battle::orders::hud).image("beam", ui::surfaceSprite(Surface::Beam)).fill({-20, 0, -20, -20});
    // `<=` is meant: four sockets for the skills and a fifth, at index 4, for the potions.
    for (int slot = 0; slot <= skillSlots; ++slot) {
        tray.image("socket", ui::itemFrameSprite(0)).size(slotSide).offset(slotPosition(slot)).color(socketShade);
    }
    battle.actionPanelPos = tray.group("actionPanelPos").offset(slotPosition(0));
    // Two tray heights, 524 units, below the tray's middle, which is well past the bottom edge of
    // the screen.
    battle.actionPanelHidePos = tray.group("actionPanelHidePos").offset({0, -2 * trayHeight});

    const auto potions = tray.itemFrame("potionBtn", slotSide).offset(slotPosition(skillSlots));
    potions->show("Icons/potion", 2);
    // `battle` is a reference, so the capture is bound to the manager itself and stays valid after
    // this function returns.
    battle.potionButton = potions.box().tappable([&battle] { battle.potionBtnTapped(); });
    // Shares the potion button's place and is 4 units larger, so it covers that button when shown.
    battle.cancelButton = tray.button("cancelBtn", "", Tone::Danger, [&battle] { battle.cancelPotion(); })
                              .icon("Icons/close")
                              .size(slotSide + 4)
                              .offset(slotPosition(skillSlots))
                              .hidden();
    battle.gameUIController = tray.add<SDGameUIController>("controls").width(644).at(Anchor::Bottom, {0, 6});
}

void SDGameController::buildBanner(Node& root) {
    constexpr float duration = 2.8F;
    const auto banner = ui::Box(root).group().offset({0, 190}).image("levelStartAnim", "Hud/floorBanner");
    levelStartAnim = banner.order(battle::orders::hints).hidden();
    levelStarttext = banner.box().text("levelStarttext", Style::Title).fontSize(54).size(380, 80);
    Node& node = banner.node();
    auto& animator = node.add<Animator>();
    // The banner drops in from 2.4 times its size between 0.3 s and 0.6 s, overshoots to 0.95,
    // settles at 1, then grows slowly until it fades out from 2.4 s to 2.8 s. The final event
    // switches the node off, so each showing has to activate it again.
    animator.define("announce", duration)
        .track(node, Property::Scale, {{0.3F, 2.4F}, {0.6F, 0.95F}, {0.75F, 1}, {2.3F, 1.08F}, {duration, 1.4F}})
        .track(node, Property::Alpha, {{0.3F, 0}, {0.55F, 1}, {2.4F, 1}, {duration, 0}})
        .event(duration, [&node] { node.setActive(false); });
    animator.defaultState = "announce";
}

void SDGameController::buildFreeCoin(Node& root) {
    const ui::Box coin =
        ui::Box(root).group("freeCoin").size(110).at(Anchor::Top, {0, -130}).order(battle::orders::hints);
    _battleManager->freeCoin = coin.hidden().tappable([] { ads().freeCoinBtnTapped(); });
    // Only the picture bobs; the tappable node around it keeps still.
    bob(addShowpiece(coin, "Sprites/ShareImage/Gold", 96).node(), 8, 1.4F);

    // One above the top bar, so that the bar doesn't cover the coin. It is transparent, not
    // hidden: showing it means raising its alpha.
    _battleManager->coinImg = ui::Box(root).icon("Icons/gold", 72).order(ui::orders::topBar + 1);
    _battleManager->coinImg->alpha = 0;
}

}  // namespace game
