#pragma once

#include <array>

#include "forge/rules/items.h"
#include "frame/views/panel.h"

namespace game {

class HLBagPanel;
class HLEquipUpPanel;
class HLForgeMaterial;
class KeepTip;
class SDEquipSelect;

/// The forge: its level and recipes on one tab, refining on the other.
/// Open it with `show`, `initForgePanel` and one of the type buttons.
class HLForgePanel : public Panel {
public:
    static constexpr float EVERY_LEVEL_UP_TIME = 0.5F;

    int forgeLv = 1;
    int forgeUpgradeCoin = 0;
    int forgeUpgradeGem = 0;
    /// Swallows all taps while something is forged or refined.
    Ref<Node> blockImg;

    void initForgePanel();
    /// Shows the forge's tutorial on the first visit.
    void checkTut();
    void forgeHandheldBtnTapped() { openRecipes(ForgeType::Handheld); }
    void forgeArmorBtnTapped() { openRecipes(ForgeType::Armor); }
    void forgeStoneBtnTapped() { openRecipes(ForgeType::Stone); }
    void forgePotionBtnTapped() { openRecipes(ForgeType::Potion); }
    /// Opens the type that lit the forge's badge, or else the weapons.
    void forgeMaterialEnoughBtnTapped();
    void tap1BtnTapped();
    void tap2BtnTapped();
    void upgradeBtnTapped();
    /// Lets the bar catch up with the stored experience.
    void addForgeExp() { startRoutine(IEAddExpAnim()); }
    void infoBtnTapped();
    void closeBtnTapped();

    void build(Node& root) override;

private:
    void buildForgePage(ui::Box page);
    void openRecipes(ForgeType type);
    void refreshBtns(int index);
    void refreshLevel();
    void refreshProgressBar();
    void buyLevel();
    static int getUpdgradeCoin();
    static int getUpdgradeGem();
    Routine IEAddExpAnim();

    Link<HLBagPanel> bagPanel;
    Link<SDEquipSelect> equipSelect;
    Ref<HLForgeMaterial> forgeMaterialLayer;
    Ref<HLEquipUpPanel> equipUpPanel;
    Ref<ui::Tabs> tabs;
    std::array<Ref<Node>, 2> tabPages;
    Ref<ui::Tabs> typeBtns;
    Ref<Text> forgeLvText;
    Ref<ui::Bar> expBar;
    Ref<Node> upgradeBox;
    Ref<Text> upgradeCoinText;
    Ref<Text> upgradeGemText;
    Ref<KeepTip> keepTip;
};

}  // namespace game
