#pragma once

#include <array>

#include "forge/rules/recipes.h"
#include "frame/views/panel.h"

namespace game {

class HLBagPanel;
class HLForgePanel;
class HLForgeSuccess;
class HLForgeTenSuccess;

/// The recipe of one forge type at the chosen level, and the buttons that forge it.
class HLForgeMaterial : public Panel {
public:
    ForgeType forgeType = ForgeType::Handheld;
    int forgeMaxLevel = 1;
    int forgeLevel = 1;
    bool isProcessForge = false;
    Ref<Text> titleText;

    /// Offers the recipes up to that forge level; those of potions end sooner.
    void setMaxLevel(int level);
    /// Opens on the highest level.
    void initForgeMaterialPanel();
    void forgeLevelReduceBtnTapped();
    void forgeLevelAddBtnTapped();
    void produceBtnTapped() { produce(false); }
    void produceTenBtnTapped() { produce(true); }
    void closeBtnTapped() { hide(); }

    bool checkMaterialEnough(bool isTen) const { return checkRepeatForgeNum(isTen) > 0; }
    int checkRepeatForgeNum(bool isTen) const { return recipe_.timesAffordable(isTen ? 10 : 1); }
    static int getForgeSuccessExp(int forgeLevel, int forgeNum) { return forgeLevel * forgeNum; }

    void build(Node& root) override;

private:
    struct Slot {
        Ref<Node> row;
        Ref<ui::ItemFrame> frame;
        Ref<Text> nameText;
        Ref<Text> ownedText;
    };

    void setMaterialReq(int level);
    void updateMaterialState() const;
    static void createMaterialDropHint(int materialId);
    void produce(bool isTen);
    void showBagBtnPanel() const;
    Routine IEForgeAnim(bool isTen);
    void showResult(bool isTen);

    Recipe recipe_;
    Link<HLForgePanel> forgePanel;
    Link<HLBagPanel> bagPanel;
    Link<HLForgeSuccess> forgeSuccess;
    Link<HLForgeTenSuccess> forgeTenSuccess;
    std::array<Slot, 4> slots_;
    Ref<Text> maxLevelText;
    Ref<Text> levelText;
};

}  // namespace game
