#pragma once

#include <array>
#include <string>
#include <vector>

#include "frame/views/panel.h"
#include "inventory/rules/equipment_slots.h"
#include "knights/rules/basic_property.h"

namespace game {

class HLRedDotAutoEquip;
class KnightCard;
class SDEquipSelect;
class SDSkillPanelController;
class StatList;

/// One owned knight with its equipment and skills. Its own stats are the totals shown. One panel serves every screen,
/// and refreshes whichever of them are open beneath it: `panel<SDHeroDetail>().open(hashcode)`.
class SDHeroDetail : public Panel, public StatBlock {
public:
    int heroId = 0;
    int heroHashcode = 0;
    /// The knight's state when it was shown.
    int heroState = 0;
    SDConstants::CareerType careerType = SDConstants::CareerType::NONE;
    bool canEquipTwoStones = false;
    std::vector<std::string> skills;

    /// The knight alone.
    StatBlock _hero;
    [[nodiscard]] const StatBlock& wornStats(EquipSlot slot) const { return slots_.at(static_cast<int>(slot)).stats; }

    Ref<KnightCard> card;
    Ref<StatList> statList;
    Ref<Text> heroName;
    Ref<Text> heroCareerText;
    Ref<Text> heroLevel;
    Ref<Text> heroStatus;
    Ref<Text> fightForce;
    Ref<Text> currentStatus;
    Ref<Image> heroStatusImg;
    Ref<Node> starUpBtn;
    Ref<Node> removeFromTeamBtn;
    Ref<Node> fireFromTeamBtn;
    Ref<SDSkillPanelController> skillPanelController;
    Ref<HLRedDotAutoEquip> redDotController;
    Link<SDEquipSelect> equipSelectPanel;

    /// Shows the panel if it is hidden, and fills it.
    void open(int hashcode);
    void InitHeroDetailPanel(int hashcode);
    static std::string getStatustext(int state);

    // The steps of `InitHeroDetailPanel`, for the knight `heroHashcode`.
    void setArmor(int heroHashcode) { setSlot(heroHashcode, EquipSlot::Armor); }
    void setMasterHand(int heroHashcode) { setSlot(heroHashcode, EquipSlot::MasterHand); }
    void setSlaveHand(int heroHashcode) { setSlot(heroHashcode, EquipSlot::SlaveHand); }
    void setStone(int heroHashcode, bool isSecondStone) {
        setSlot(heroHashcode, isSecondStone ? EquipSlot::Stone2 : EquipSlot::Stone1);
    }

    // The equipment dialog on one slot.
    void showArmorDetailPanel() { showEquipDialog(EquipSlot::Armor); }
    void showMasterHandheldDetailPanel() { showEquipDialog(EquipSlot::MasterHand); }
    void showSlaveHandheldDetailPanel() { showEquipDialog(EquipSlot::SlaveHand); }
    void showStone1DetailPanel() { showEquipDialog(EquipSlot::Stone1); }
    void showStone2DetailPanel() { showEquipDialog(EquipSlot::Stone2); }

    void armorBtnTapped() { showArmorDetailPanel(); }
    void masterHandBtnTapped() { showMasterHandheldDetailPanel(); }
    void slaveHandBtnTapped() { showSlaveHandheldDetailPanel(); }
    void stone1BtnTapped() { showStone1DetailPanel(); }
    void stone2BtnTapped() { showStone2DetailPanel(); }
    void altarBtnTapped();
    void removeFromTeamBtnTapped(bool ifCloseDetailPanel);
    void fireBtnTapped();
    void autoEquipBtnTapped();
    void closeBtnTapped();

    /// Redraws the battle team and the roster, where they are open.
    static void refreshKnightLists();

    void build(Node& root) override;

private:
    struct Slot {
        Ref<ui::ItemFrame> frame;
        StatBlock stats;
    };

    void buildSummary(ui::Box page);
    void buildSlots(ui::Box page);
    void buildActions(ui::Box page);

    void setHero(const QVRHeroData& knight);
    void setSlot(int hashcode, EquipSlot slot);
    void InitHeroBasicProperties();
    void setStatus();
    void setRemoveFromTeamBtnStatus(int state);
    void refreshFireBtn();
    void addSkillByCareerType(int career, int level);

    void showEquipDialog(EquipSlot slot);
    void fireUnlessBagOverflows();
    void fireHero();
    void checkEquipsToAddBeforeFiredKnight();

    std::array<Slot, equipSlots.size()> slots_;
    Ref<ui::Bar> expBar_;
};

}  // namespace game
