#pragma once

#include <vector>

#include "frame/views/panel.h"

namespace game {

class HLSingleElfStoneItem;
class HLSingleRide;
class HLSingleSpecialTool;
class HLSingleStatue;
class HLTutsController;

/// The reborn store: relics, rides and tools for elf stones, and the dimension altar with its statues for crystals.
/// It opens on the tabs that it was left on. The tabs' nodes are "btn1" to "btn4".
class HLElfStorePanel : public Panel {
public:
    std::vector<Ref<HLSingleElfStoneItem>> elfstoneItems;
    std::vector<Ref<HLSingleRide>> rideItems;
    std::vector<Ref<HLSingleSpecialTool>> toolItems;
    std::vector<Ref<HLSingleStatue>> statueItems;

    void initElfStorePanel();
    /// The party bonuses in force.
    void refreshCurrEffect();
    void resetScollViewPosition();

    // Relics; rides and tools; the altar; back from the altar.
    void tap1BtnTapped();
    void tab2BtnTapped();
    void tab3BtnTapped();
    void tab4BtnTapped();
    void openTab3();

    static void infoBtn1Tapped();
    static void infoBtn2Tapped();
    void closeBtnTapped();

    void build(Node& root) override;
    void awake() override;

private:
    void buildSummary(ui::Box page);
    void buildRidesAndTools();
    void buildAltar();
    void showGoods(bool ridesAndTools);
    void showAltar(bool shown);
    void refreshBalances();

    Link<HLTutsController> tutsController;

    Ref<Text> titleText;
    Ref<Text> elfStoneNumText;
    Ref<Text> crystalNumText;
    Ref<Text> currElfStoneEffectText;
    Ref<Text> effectHintText;
    Ref<ui::Tabs> goodsTabs;
    Ref<ui::Tabs> placeTabs;
    Ref<Node> storePage;
    Ref<ScrollView> scrollRect;
    Ref<ScrollView> tab2Panel;
    Ref<ScrollView> tab3Panel;
};

}  // namespace game
