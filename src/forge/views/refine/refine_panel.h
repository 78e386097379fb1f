#pragma once

#include <array>

#include "forge/rules/refining.h"
#include "frame/views/panel.h"

namespace game {

class EquipUpResult;
class EquipUpSelect;
class HLEquipUpTimes;
class HLForgePanel;

/// One of the refine panel's three slots.
class HLSingEquipUp : public Component {
public:
    HLSingEquipUp(bool isMainEquip, Action onTapped) : isMainEquip(isMainEquip), onTapped_(std::move(onTapped)) {}

    void initEquip(ForgeType type, const Refinement::Choice& choice) const;
    void initEmpty() const;

    void build(Node& root) override;

private:
    bool isMainEquip;
    Action onTapped_;
    Ref<ui::ItemFrame> frame;
    Ref<Text> nameText;
    Ref<HLEquipUpTimes> equipUpTimes;
};

/// The forge's refine tab. Its slots hold only choices: nothing leaves the bag before the refine's last step.
class HLEquipUpPanel : public Component {
public:
    Refinement refinement;
    /// The slot that the chooser fills.
    int currSelectEquipIndex = Refinement::mainSlot;

    void initEquipUpPanel();
    void forgeHandheldBtnTapped() { selectType(ForgeType::Handheld); }
    void forgeArmorBtnTapped() { selectType(ForgeType::Armor); }
    void forgeStoneBtnTapped() { selectType(ForgeType::Stone); }
    void EquipSelectBtnTapped(int slot);
    /// Called by the chooser's cells.
    void chooseAnEquip(int itemId, int itemLevel, int itemUpLv);
    void autoAddBtnTapped();
    void startForgeBtnTapped();
    void infoBtnTapped();

    void build(Node& root) override;

private:
    void selectType(ForgeType type);
    void resetAllEquip();
    void setSlot(int slot, const Refinement::Choice& choice);
    void refreshPrice() const;
    void rerfeshEssenceOwned() const;
    bool refuseWithoutMain() const;
    Routine IEAutoAddEquip();
    Routine IEStartForge();

    Link<HLForgePanel> forgePanel;
    Link<EquipUpSelect> equipUpSelect;
    Link<EquipUpResult> equipUpResult;
    Ref<ui::Tabs> typeBtns;
    std::array<Ref<HLSingEquipUp>, 3> slots_;
    Ref<Text> essenceText;
    Ref<Text> coinText;
    Ref<Text> essenceOwnedText;
};

}  // namespace game
