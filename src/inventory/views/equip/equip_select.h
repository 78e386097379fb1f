#pragma once

#include <algorithm>
#include <array>

#include "frame/views/panel.h"
#include "inventory/rules/equipment_slots.h"

namespace game {

class HLEquipUpTimes;
class Number;
class SDHeroDetail;
class SDPageController;
struct StatBlock;

/// Equips, replaces or removes the item in one slot of the knight that the detail panel shows.
class SDEquipSelect : public Panel {
public:
    EquipSlot slot = EquipSlot::MasterHand;
    int heroHashcode = 0;
    SDConstants::CareerType careerType = SDConstants::CareerType::NONE;

    // The item in the detail pane
    int currEquipId = 0;
    /// Its stack's level plus its refine level.
    int currEquipLv = 0;
    int currEquipUpLv = 0;
    int currEquipType = 0;
    int currEquipFightForce = 0;
    /// It is the worn one, and the action takes it off.
    bool isRemoveEquip = false;

    /// The list scrolls instead: it reads neither, and no button steps them.
    int currentPageIndex = 0;
    int maxPageIndex = 0;

    /// One line of the comparison: what the item gives, what the knight has, and what it would have.
    struct StatRow {
        Ref<Text> item;
        Ref<Text> hero;
        Ref<Text> changed;
    };

    Ref<Text> titleText;
    Ref<Button> equipedItemBtn;
    Ref<ui::ItemFrame> equipedItem;
    Ref<HLEquipUpTimes> equipedUpTimes;
    Ref<Text> equipedItemName;
    Ref<Text> equipedItemLevel;
    Ref<SDPageController> pageController;
    Ref<Node> emptyEquipPanel;

    Ref<Node> equipDetailPanel;
    Ref<ui::ItemFrame> equipItem;
    Ref<HLEquipUpTimes> equipUpTimes;
    Ref<Text> equipName;
    Ref<Text> levelText;
    Ref<Text> suitCareerText;
    /// HP, strength, MP, magic damage.
    std::array<StatRow, 4> statRows;
    Ref<Text> heroStatus;
    Ref<Text> heroStatusChanged;
    Ref<ui::PushButton> equipedOrRemoveBtn;

    Link<SDHeroDetail> heroDetail;

    void InitEquipSelectPanel();
    void initEquipDetailPanel(int equipId, int equipLv, int equipUpLv, int equipType, bool isEquiped);
    void refeshEmptyEquipPanel(bool state) const;
    void resetScollViewPosition() const;
    static std::string getInventoryFullMessage() { return T("Inventor_Full_Lost"); }

    // Both are empty for an id that the table lacks.
    static std::string getImageName(std::string_view table, int id);
    static std::string getEquipName(std::string_view table, int id);
    /// These add the sentence for a stone's skill word to the effects. No stone has a skill yet.
    void showStaticSkill(std::string_view word) const;
    void showActiveSkill(std::string_view word) const;

    // The list shows every item at once, so its pages only count.
    void previousBtnTapped() {
        currentPageIndex = std::max(currentPageIndex - 1, 0);
        showPage();
    }
    void nextBtnTapped() {
        currentPageIndex = std::min(currentPageIndex + 1, maxPageIndex);
        showPage();
    }
    void showPage() {}
    void equipedItemBtnTapped();
    void equipOrRemoveBtnTapped();
    static void gotoForgeBtnTapped();
    void closeBtnTapped() { hide(); }

    void build(Node& root) override;

private:
    void buildWornItem(ui::Box page);
    void buildDetailPane(ui::Box page);
    void buildComparison(ui::Box pane);

    void showWornItem();
    /// Blanks the detail pane and disables its action.
    void setEquipDetailPanelEmpty();
    void setEquipStatus(const Row& row);
    void showEquipStatus(const StatBlock& item) const;
    void setEuipChangeStates(const StatBlock& incoming);
    void setEquipStatusChanged(const StatBlock& before, const StatBlock& after) const;
    static void setTextColor(Text& text, bool isUp);
    static void setTextColor(Text& text, const Number& change);

    void changeSlot();
    void refreshState();

    Ref<Text> wornCaption_;
};

}  // namespace game
