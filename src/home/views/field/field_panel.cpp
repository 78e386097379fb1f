/*
 * Lays out the scrolling map and leads from its places to other panels. Each place is a
 * LandmarkPlan whose tap handler either opens a linked panel or shows the message that the place
 * will open later. The hut and the mountain ask their feature gate first, and the altar opens
 * without one.
 */
#include "home/views/field/field_panel.h"

#include "hiring/views/growth/knights_up_panel.h"
#include "home/views/field/house_panel.h"
#include "home/views/scene/ambience.h"
#include "home/views/scene/feature_lock.h"
#include "home/views/scene/landmark.h"
#include "quests/views/badges/badges.h"

namespace game {

void HLFieldPanel::build(Node& root) {
    const ui::Box screen = ui::Box(root).fill().solid();
    screen.wash("night", ui::colors::night);
    const auto view = screen.add<ScrollView>("map", Axes::Both).fill().into(scrollRect);
    view->elastic = false;
    const ui::Box map = view.box();
    map.background("Field/map");

    const auto place = [&](LandmarkPlan plan) { return addLandmark(map, std::move(plan)); };
    // These four share one message and need nothing from the panel, so their handlers are static
    // and their buttons are not kept.
    place({"futureBtn", "Field/ruins", {340, 740}, "FieldRuins", FutureBtn1Tapped, Feature::City});
    place({"goldMineBtn", "Field/goldMine", {-420, 480}, "FieldGoldMine", GoldMineBtnTapped, Feature::City});
    place({"treasureBtn", "Field/treasureHouse", {300, 220}, "FieldTreasury", TreasureHouseBtnTapped, Feature::City});
    place({"portBtn", "Field/port", {470, -600}, "FieldPort", PortBtnTapped, Feature::City});
    mountainBtn = place({"mountainBtn",
                         "Field/mountain",
                         {-380, -260},
                         "FieldMountain",
                         [this] { MountainBtnTapped(); },
                         Feature::Mountain})
                      .button;
    hutBtn = place({"hutBtn", "Field/hut", {-660, -520}, "FieldHut", [this] { smallHouseBtnTapped(); }, Feature::Hut})
                 .button;
    const Landmark altar = place({"altarBtn", "Field/altar", {-330, -780}, "FieldAltar", [this] { altarBtnTapped(); }});
    altarBtn = altar.button;
    addGlimmer(altar.button.box(), {0, 30}, ui::colors::gold);
    // The badge sits on the altar's name plate, and the handle is kept so that altarBtnTapped can
    // hide it.
    redDotController = altar.plate.node().add<HLRedDotAltar>();
    addClouds(map);

    // Added to the screen and not to the map, so it stays put while the map scrolls.
    addScreenHeader(screen, "FieldTitle", [this] { closeBtnTapped(); });
}

void HLFieldPanel::resetScollViewPosition() {
    constexpr Vec2 openPlaces{500, 500};
    scrollRect->scrollTo(openPlaces);
}

void HLFieldPanel::smallHouseBtnTapped() {
    if (!passFeatureGate(Feature::Hut)) return;
    hutPanel->show();
    // Run at every opening, since team power and the day's entries may have changed. It writes to
    // texts that the door's build creates, so the door must be built by then.
    hutPanel->initHouse();
}

void HLFieldPanel::MountainBtnTapped() {
    if (!passFeatureGate(Feature::Mountain)) return;
    moutainPanel->show();
    moutainPanel->initHouse();
}

void HLFieldPanel::altarBtnTapped() {
    knightsUpPanel->show();
    knightsUpPanel->tap2BtnTapped();
    redDotController->hideRedDot();
}

void HLFieldPanel::popWillOpenMsg() {
    showWillOpenMessage();
}

}  // namespace game
