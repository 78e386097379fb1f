#pragma once

#include "forge/rules/items.h"
#include "forge/rules/potion_effects.h"
#include "frame/views/panel.h"

namespace game {

class HLBagPanel;
class HLHeroInfo;
class HLSingleBagItem;
class ItemSheet;
class SDHeroesSelect;
class SDSingleItem;

/// The item dialog: a stack of the bag with what can be done with it, or a worn item to look at.
class HLBagItemDetail : public Panel {
public:
    // Set by a bag cell before `initBagItemDetail` or `quickSellAllBtnTapped`.
    SDConstants::BagItemsType type = SDConstants::BagItemsType::Equip;
    Ref<HLSingleBagItem> bagItem;
    // Set by an equipment cell before `initEquipItemDetail`.
    SDConstants::ItemsType equipType = SDConstants::ItemsType::Hero;
    Ref<SDSingleItem> equipItem;

    /// Of one piece.
    Number sellPrice;

    void initBagItemDetail();
    void initEquipItemDetail();

    void sellOneBtnTapped();
    void sellAllBtnTapped();
    /// Sells the cell's whole stack without showing the dialog.
    void quickSellAllBtnTapped();
    void closeBtnTapped();
    void closeWithNoAnim();

    void useBtnTapped();
    /// Called by the knight selector.
    void useOnePotionBtnTapped(int heroHashcode, const std::string& knightName);
    void summonBtnTapped();
    /// Summons the knight with no test and at no cost.
    void getRareKnigts(int rareKnightId);
    void resolveBtnTapped();

    void build(Node& root) override;

private:
    /// False once the dialog is on its way out: by then the cell may show another stack.
    bool takesTaps() const { return activeInHierarchy() && !closing(); }
    ForgeType kind() const { return kindOfBag(type); }

    void initEquipment(ForgeType equipKind, const Row& row, int lv, int upLv);
    void initPotionDetail(const Row& row);
    void initMaterialDetail(const Row& row);
    void refreshRelicNote() const;
    void refreshBtnStates() const;
    void takeFromStack(int count);
    void refillBag() const;

    void showHeroesSelectPanel();
    void usePotionToStrenthenHero(int heroHashcode);
    static void checkRareKnightOwnState();
    void buildSummon(Node& root);
    Routine IESummon(int rareKnightId);

    PermanentPotion potion;
    bool isProccessingSummon = false;

    Link<HLBagPanel> bagPanel;
    Link<SDHeroesSelect> heroesSelectPanel;
    Ref<ItemSheet> sheet;
    Ref<Text> subText;
    Ref<Node> controls;
    Ref<ui::PushButton> sellOneBtn;
    Ref<ui::PushButton> sellAllBtn;
    Ref<Button> useBtn;
    Ref<Button> summonBtn;
    Ref<Button> resolveBtn;
    Ref<Node> getKnightAnim;
    Ref<HLHeroInfo> rareHeroInfoPanel;
    Ref<Node> blockImg;
};

}  // namespace game
