#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace engine {
class Text;
}

namespace game {

class HLBasicRedDotController;

/// The bar across the top of the home and battle scenes: the two balances, and the ways into the store, the help
/// page, the targets, the achievements and the settings.
class SLPlayerInfoController : public Component {
public:
    Ref<Text> coinText;
    Ref<Text> gemText;
    // Each button's node bears the field's name.
    Ref<Node> storeBtn;
    Ref<Node> tutBtn;
    Ref<Node> targetBtn;
    Ref<Node> achieveBtn;
    Ref<Node> settingBtn;
    Ref<HLBasicRedDotController> redDotTarget;
    Ref<HLBasicRedDotController> redDotAchievement;

    void CoinsNumberChanged();
    void GemsNumberChanged();

    void tutBtnTapped();
    void achieveBtnTapped();
    void targetBtnTapped();
    void settingBtnTapped();
    void StoreBtnTapped() { inPurchaseStoreBtnTapped(false, false); }
    /// Refuses with an alert during the store's test period. With both flags, the third tab wins.
    void inPurchaseStoreBtnTapped(bool showTab2, bool showTab3);

    void build(Node& root) override;
    void start() override;
};

/// Gives a scene its top bar, and the marker that shows where the player taps.
SLPlayerInfoController& addTopBar(Node& scene);
/// The bar of the loaded scene, if it has one: `gameManager().goToStore(topBar(), true, false)`.
Ref<SLPlayerInfoController> topBar();

}  // namespace game
