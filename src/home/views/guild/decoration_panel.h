#pragma once

#include <array>

#include "frame/views/panel.h"
#include "home/rules/buildings.h"

namespace game {

class KeepTip;

/// The ten buildings, bought level by level, and the castle that grows with them. Open it with `show()` and
/// `initDecoration()`. The rows' buttons are named "wallUpgradeBtn", "gardenUpgradeBtn" and so on.
class HLDecorationPanel : public Panel {
public:
    using Building = SDConstants::BuildingType;

    static constexpr int maxDecoLevel = SDDataManager::maxCastleLevel;

    /// As last read; a level-up is told against it.
    int mainCastleCurrLv = 0;
    /// False from the first refusal for want of gold.
    bool coinEnoughtFlag = true;

    void initDecoration();
    void resetScollViewPosition();
    void ShowCrossInfoTip();
    void refreshMainCastle();
    /// After an upgrade: also announces a new castle level and grants its knight places.
    void initMainCastle();
    void refreshProgressBar();
    void refreshUpgradeHintText();

    void initBuilding(Building building);
    void upgradeBtnTapped(Building building);
    /// Raises all but the theater in turn until the gold runs out.
    void autoUpgradeBtnTapped();
    void closeBtnTapped();

    static int getUpgradePriceByLv(int lv);
    static std::string GetMaxLevelText() { return T("MAX"); }
    void showUpgradeAnim(int type);

    // For developers; no button is bound to them.
    void DBUG_Add_All_Level1() { raiseAllForFree(1); }
    void DBUG_Add_All_Level10() { raiseAllForFree(10); }

    void build(Node& root) override;

private:
    struct BuildingRow {
        Ref<Image> img;
        Ref<Image> upgradeImg;
        Ref<ui::Bar> lvBar;
        Ref<ui::PushButton> upgradeBtn;
    };

    void buildCastleRow(ui::Box page);
    void buildRow(ui::Box list, Building building);
    void raiseAllForFree(int levels);

    static void createMaxLevelPopoutMessage();
    void createNoCoinPopoutMessage();
    void createUpgradeCastlePopoutMessage() const;
    static void creatKnightMaxNumAddPopout();
    void creatCastleUpgradePopout() const;
    static void creatNewCareerOrLevelPopout();

    std::array<BuildingRow, SDDataManager::buildingCount> rows;
    Ref<Text> mainCastleLvText;
    Ref<ui::Bar> progressBar;
    Ref<Text> upgradeHintText;
    Ref<KeepTip> keepTip;
    Ref<ScrollView> scrollRect;
};

}  // namespace game
