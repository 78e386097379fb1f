/*
 * Registers the home scene and builds its nodes. The scene function sets up the services, the
 * store and the top bar, then adds the home component, whose build() lays out a scroll view for
 * the grounds and a fixed layer of controls above it. The references collected on the way, such as
 * name plates and side entries, are what the refresh methods work with later. The steps depend on
 * each other: the reborn panel must exist before the grounds use it, and the badges come last
 * because they look entries up by name.
 */
#include "battle/views/select/dimension_boss.h"
#include "battle/views/select/reactive_door.h"
#include "frame/views/top_bar/player_info_controller.h"
#include "frame/views/widgets/ornaments.h"
#include "home/views/kingdom/share_panel.h"
#include "home/views/reborn/reborn_info.h"
#include "home/views/scene/ambience.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/home_scene.h"
#include "home/views/scene/home_skin.h"
#include "home/views/scene/landmark.h"
#include "home/views/scene/talk.h"
#include "online/views/online_scene.h"
#include "quests/views/activity/activity_panel.h"
#include "quests/views/activity/lucky_panel.h"
#include "quests/views/activity/mana_gift.h"
#include "quests/views/quests_home.h"
#include "store/views/ads/ads_controller.h"
#include "store/views/offers/charge_gift.h"
#include "store/views/offers/double_coin_panel.h"
#include "store/views/offers/rebate_panel.h"
#include "store/views/offers/sale_panel.h"
#include "store/views/store_scene.h"

namespace game {
namespace {

using ui::Box;

constexpr Vec2 groundsSize{2780, 1636};
/// Lifts the front row of buildings clear of the main target's bar.
constexpr float groundsLift = 50;
constexpr float beamHeight = 132;
constexpr float margin = 10;
constexpr float hudTop = ui::metrics::topBarHeight + margin;
constexpr Vec2 kingdomStripSize{330, 104};
constexpr float sideButtonSide = 66;

// Within the scene, back to front: buildings, knights (at 1), name plates, speech (at 3), controls.
constexpr int plateOrder = 2;
constexpr int hudOrder = 10;

/// Makes a column's buttons smaller than the beam's, with their names under the picture instead of across it.
void shrinkSideButtons(const Node& column) {
    // The first text found under a button is taken as its caption, so a button here needs at least
    // one, and other texts have to come after it, as the countdown on `watchAdsBtn` does.
    for (Button* button : column.getAllInChildren<Button>(Search::All)) {
        Box(button->node()).size(sideButtonSide);
        Text& name = *button->node().getAllInChildren<Text>(Search::All).front();
        ui::Widget(name).fontSize(18).centredOn(Anchor::Bottom, {0, -5});
    }
}

Box addHintArrow(Box hud, std::string name, Sprite picture, Vec2 edge) {
    // Between the row of the castle's plates and the row of the forge's, which no name plate ever crosses, wherever
    // the grounds are scrolled to: higher, the plates would slide under the arrows.
    constexpr float height = -218;
    const Box place = hud.group(std::move(name)).size(60).at(edge, {0, height});
    breathe(place.image("arrow", picture).size(48).node(), 1.18F, 1.4F);
    return place;
}

void buildHome(Node& root) {
    // First of all: what the home shows of floors must be the normal climb's, whichever run has just ended.
    gameManager().gameType = SDConstants::GameType::Normal;
    addOnlineServices(root);
    addPlayServices(root);
    addStore(root);
    addTopBar(root);
    // addBadges() takes two of its dots from the top bar, so the home is added after it.
    addQuestsToHome(*Box(root).add<SDHomeScene>("home").fill());
}

const SceneRegistration scene("HomeScene", &buildHome);

}  // namespace

void SDHomeScene::build(Node& root) {
    const auto view = Box(root).add<ScrollView>("grounds", Axes::Horizontal).fill().into(homeSceneScrollRect);
    view->elastic = false;
    view.box().at(Anchor::Centre).size(groundsSize.x, groundsSize.y);

    const Box hud = Box(root).group().fill().order(hudOrder);
    leftArrow = addHintArrow(hud, "leftArrow", "Icons/arrowLeft", Anchor::Left);
    rightArrow = addHintArrow(hud, "rightArrow", "Icons/arrowRight", Anchor::Right);
    buildKingdomStrip(hud);
    buildSideColumns(hud);
    buildBeam(hud);
    // Beside the kingdom strip: its width of 330 plus a margin on either side puts this 350 from
    // the left. It has to be made before buildGrounds(), which hands it the store building.
    rebornInfo = hud.add<HLRebornInfo>("rebornInfo").at(Anchor::TopLeft, {kingdomStripSize.x + 2 * margin, -hudTop});

    // The group moves up by 50 as a whole, so the coordinates in buildGrounds() stay relative to
    // the panorama and need no correction for the lift.
    const Box grounds = view.box().group().size(groundsSize.x, groundsSize.y).offset({0, groundsLift});
    grounds.background("Home/panorama");
    buildGrounds(grounds);
    addBadges();
}

// Buildings are placed from the middle of the grounds and added from the highest y, 70, down to
// the lowest, -410, so nearer ones come after those behind them. A new building belongs at the
// place in this order that its y gives it.
void SDHomeScene::buildGrounds(Box grounds) {
    const auto skin = grounds.add<HLHomeSkin>("skin").fill();
    addClouds(grounds);
    // `place` keeps the plate for fadeCutPlates() and nothing more, as for the guild and the
    // reborn store. `side` goes through it and also lists the plate in `sideEntries`, among the
    // things a new player does not need yet.
    const auto place = [&](LandmarkPlan plan) {
        const Landmark landmark = addLandmark(grounds, std::move(plan));
        landmark.plate.order(plateOrder);
        namePlates.push_back(landmark.plate);
        return landmark;
    };
    const auto side = [&](LandmarkPlan plan) {
        const Landmark landmark = place(std::move(plan));
        sideEntries.push_back(landmark.plate);
        return landmark.button;
    };

    side({"cityBtn", "Home/city", {1225, 70}, "HomeCity", CityBtnTapped, Feature::City});
    side({"neighbourBtn", "Home/neighbour", {-1190, 10}, "HomeNeighbour", NeightbourBtnTapped, Feature::Neighbour});
    grounds.add<HLDimensionBoss>("dimensionBoss").offset({790, -90});
    const auto tower = side({"towerBtn", "Home/tower", {540, -100}, "HomeTower", [this] { GameStartBtnTapped(); }});

    const Landmark guild = place({"leagueBtn", "Home/guild", {0, -110}, "Guild", [this] { LeagueBtnTapped(); }});
    leagueBtn = guild.button;
    // Above the knights' heads.
    guild.plate.node().position.y += 40;
    // The plate's own name text is reused for the guild's level, so refreshMainCastle() replaces
    // the caption that the plan gave it.
    mainCastleLvText = guild.name;
    knightNumText = guild.plate.text("knightNum", Style::Small).fontSize(19).color(ui::colors::gold);
    guideActiveSign = guild.plate.image("guideSign", "Quests/offerMarker").size(54).centredOn(Anchor::Left, {-10, 12});
    bob(*guideActiveSign, 5, 1.2F);

    const auto jobs =
        side({"jobsBtn", "Home/jobs", {-520, -110}, "Jobs", [this] { dispatchBtnTapped(); }, Feature::Jobs});
    side({"promoteBtn",
          "Home/promote",
          {-860, -120},
          "HomePromote",
          [this] { promoteBtnTapped(); },
          Feature::PromoteButton});
    rebornInfo->storeBuilding = place({"rebornStoreBtn",
                                       "Home/rebornStore",
                                       {1020, -170},
                                       "RebornStore",
                                       [this] { rebornInfo->rebornStorebtnTapped(); }})
                                    .button;
    const auto forge =
        side({"forgeBtn", "Home/forge", {-236, -330}, "Blacksmith", [this] { ForgeBtnTapped(); }, Feature::Forge});
    const auto merchant =
        side({"merchantBtn", "Home/merchant", {236, -330}, "HomeMerchant", [this] { storeBtnTappped(); }});
    fieldBtn =
        side({"fieldBtn", "Home/field", {-1200, -330}, "HomeField", [this] { fieldBtnTappped(); }, Feature::Field});
    const auto wake =
        side({"wakeBtn", "Home/wake", {-560, -400}, "HomeWake", [this] { wakeBtnTapped(); }, Feature::WakeButton});
    side({"signUpBoard", "Home/signUp", {-850, -400}, "HomeSignUp", [this] { signUpBtnTappped(); }});
    reactiveDoor = grounds.add<SDReactiveDoor>("rebornDoor").offset({530, -410});
    side({"templeBtn",
          "Home/temple",
          {840, -410},
          "HomeTemples",
          [this] { skillTempleBtnTapped(); },
          Feature::SkillTemple});
    side({"futureBtn", "Home/buildingSite", {1200, -410}, "HomeBuildingSite", FutureBtn1Tapped});

    skin->dress(tower.box(), "Home/Skin/tower");
    skin->dress(guild.button.box(), "Home/Skin/guild");
    skin->dress(jobs.box(), "Home/Skin/jobs");
    skin->dress(forge.box(), "Home/Skin/forge");
    skin->dress(merchant.box(), "Home/Skin/merchant");
    addSmoke(forge.box(), {58, 84});
    addGlimmer(tower.box(), {0, 250}, ui::colors::rarity(4));
    addGlimmer(wake.box(), {0, 20}, ui::colors::brightInfo);
    // Order 1 puts the knights over the buildings and under the name plates, which are at 2.
    grounds.add<HLTalk>("square").order(1);
}

void SDHomeScene::buildKingdomStrip(Box hud) {
    const Box strip = hud.group("kingdomBtn").asRow(10).on(Surface::Wood).padding({8, 6, 16, 6}).into(kingdomBtn);
    strip.size(kingdomStripSize.x, kingdomStripSize.y).at(Anchor::TopLeft, {margin, -hudTop});
    strip.tappable([] { panel<HLSharePanel>().showSharePanel(); })->pressedScale = 0.97F;

    const Box portrait = strip.group().size(90);
    kindomImg = addRulerPortrait(portrait);
    VIP_FLAG = portrait.group("vipFlag").asRow().on(Surface::Tag).centredOn(Anchor::Bottom, {0, 6}).hidden();
    Box(*VIP_FLAG).label("HomeVip", Style::Small).fontSize(16);

    const Box lines = strip.column(0).grow();
    kingdomNamePart1 = lines.text("name", Style::Small).fontSize(25).left();
    // With rich text off, markup characters in the kingdom's name are shown as typed instead of
    // being read as formatting.
    kingdomNamePart1->editStyle().rich = false;
    const Box rank = lines.row(6);
    kingdomTitle = rank.text("title", Style::Small).fontSize(19).left().grow();
    kingdomLv = rank.text("level", Style::Small).fontSize(21).color(ui::colors::gold);
    kingdomProgess = lines.bar("progress", Tone::Gold).height(20);

    // Lies over the full strip and is switched as one: refreshKindomName() shows the glow and the
    // arrow together while levels are pending.
    const Box glow = strip.group("canLevelUp").fill().into(kindomAnim);
    glow.image("glow", "Kit/selection").fill(-4);
    bob(glow.image("arrow", "Icons/arrowUp").size(44).centredOn(Anchor::TopRight, {-26, -22}).node(), 5, 0.8F);
}

void SDHomeScene::buildSideColumns(Box hud) {
    constexpr float gap = 24;
    constexpr float width = 92;
    const Box offers = hud.column(gap).align(Align::Centre).width(width);
    // Starts below the kingdom strip: the top bar's height plus 10, then 104 for the strip and
    // another 10. The right column has no strip above it and begins at `hudTop`.
    offers.at(Anchor::TopLeft, {2, -(hudTop + kingdomStripSize.y + margin)});
    newbieBtn =
        offers.iconButton(
                  "newbieBtn", "Store/noviceGift/0", [] { topBar()->StoreBtnTapped(); }, "HomeNoviceGift")
            .hidden();
    chargeGift->ChargeGiftBtn = offers.iconButton(
        "chargeGiftBtn", "Store/firstCharge", [this] { chargeGift->chargeGiftBtnTapped(); }, "HomeFirstCharge");
    doubleCoin = offers.add<HLDoubleCoinPanel>("doubleCoin");
    offers.iconButton("saleBtn", "Icons/sale", [] { panel<HLSalePanel>().saleBtnTapped(); }, "HomeSale");

    const Box rewards = hud.column(gap).align(Align::Centre).width(width).at(Anchor::TopRight, {-2, -hudTop});
    rewards.iconButton("signUpBtn", "Icons/calendar", [this] { signUpBtnTappped(); }, "HomeSignUp");
    rewards.iconButton("activityBtn", "Icons/gift", [] { panel<HLActivityPanel>().ActivityBtnTapped(); }, "HomeEvents");
    rewards.iconButton("luckBtn", "Icons/wheel", [] { panel<HLLuckyPanel>().luckBtnTapped(); }, "HomeWheel");
    rewards.iconButton("rebateBtn", "Icons/fund", [] { panel<HLRebatePanel>().rebateBtnTapped(); }, "HomeRebate");
    // No picture is given here, because it depends on the channel; showWatchAdsReady() sets it
    // through `watchAdsImage`, which relies on the button's picture node being called "icon".
    watchAdsBtn = rewards.iconButton("watchAdsBtn", {}, [] { ads().watchAdsFor5Gem(); }, "HomeFreeGems");
    watchAdsImage = watchAdsBtn->node().find("icon")->get<Image>();
    watchAdsCDTimeText = Box(watchAdsBtn->node()).text("cdTime", Style::Small).fontSize(19).at(Anchor::Centre);

    manaGift->manBtn =
        rewards.iconButton("manaBtn", "Quests/manaGift", [this] { manaGift->manaBtnTapped(); }, "HomeManaGift");

    // Runs once both columns are full: a button added to them after this would keep its larger
    // size and its caption style. The columns go into `sideEntries` whole, so hiding one takes its
    // buttons along.
    for (const Box column : {offers, rewards}) {
        shrinkSideButtons(column.node());
        sideEntries.push_back(column);
    }
}

void SDHomeScene::buildBeam(Box hud) {
    mainTargetPlace = hud.column().align(Align::Centre).across(Anchor::Bottom, margin, beamHeight + 30);

    const Box beam = hud.row(18).centred().on(Surface::Beam).solid().height(beamHeight).across(Anchor::Bottom, -8, -4);
    beam.padding({0, 0, 0, 14});
    // Adds a button to the beam, lists it in `sideEntries` and returns its node, so that a lock
    // can be hung on it. The reference is to the node and not to the vector's element, so it stays
    // valid when the next shortcut makes the vector grow.
    const auto shortcut = [&](std::string name, Sprite icon, std::string_view key, Action onTap) -> Node& {
        sideEntries.push_back(beam.iconButton(std::move(name), icon, std::move(onTap), key).size(88));
        return *sideEntries.back();
    };
    // The lock here only draws the padlock and the marker; the refusal comes from the gate in
    // dispatchBtnTapped(), which the building in the grounds uses too.
    shortcut("jobsShortcut", "Icons/hourglass", "HomeJobs", [this] {
        dispatchBtnTapped();
    }).add<HLSingleLock>(Feature::Jobs);
    shortcut("minesBtn", "Icons/mine", "HomeMines", [this] { MineBtnTapped(); });

    // The battle button and the climb bar stay out of `sideEntries`, so they are not among what a
    // new player does without. The column is shifted up by 18 and ordered one above the other
    // controls, so it can stand out over the beam.
    const Box middle = beam.column(6).width(256).offset({0, 18}).order(hudOrder + 1);
    const auto battle = middle.button("gameStartBtn", "HomeBattle", Tone::Gold, [this] { GameStartBtnTapped(); });
    gameStartBtn = battle.height(104);
    ui::Widget(*battle->caption).fontSize(46);
    const auto climb = middle.bar("climb");
    // The bar's own fill and label are borrowed, because refreshLevelProgressBar() writes to both
    // directly.
    lvForeImg = climb->fill;
    lvProgressText = climb->label;

    shortcut("fieldShortcut", "Icons/map", "HomeField", [this] {
        fieldBtnTappped();
    }).add<HLSingleLock>(Feature::Field);
    shortcut("templeShortcut", "Icons/temple", "HomeTemples", [this] {
        skillTempleBtnTapped();
    }).add<HLSingleLock>(Feature::SkillTemple);
}

ui::Widget<Image> SDHomeScene::addRulerPortrait(Box frame) {
    // Negative insets let the portrait reach past the window on three sides, where it is clipped,
    // so no gap shows at those edges. The picture has no sprite yet; refreshKindomName() sets it
    // for the strip, and another caller has to do the same for its own.
    frame.background(ui::knightCardSprite(3))->borderScale = 0.7F;
    const Box window = frame.group().fill(4).clipped();
    return window.image("portrait").fill({-4, 0, -4, -8});
}

}  // namespace game
