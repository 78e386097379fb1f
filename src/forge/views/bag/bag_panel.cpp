/*
 * Runs the bag window: tabs choose `itemType`, and `initBagPanel` redraws everything that depends
 * on it, from the selected tab and the capacity line to the page of cells. Other views call
 * `initBagPanel` too, after a sale or a purchase of slots, so it must work from the current state
 * alone. Quick-sell mode is a flag on the game manager that the cells read while being filled, so
 * a change to it shows only after a refill.
 */
#include "forge/views/bag/bag_panel.h"

#include "forge/rules/items.h"
#include "forge/views/bag/bag_page.h"
#include "forge/views/bag/item_detail.h"
#include "forge/views/forging/forge_panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"

namespace game {
namespace {

using enum SDConstants::BagItemsType;

// In the same order as the tabs in `build`: a tapped tab's index picks its type here, and
// `initBagPanel` searches the list for the way back.
constexpr std::array tabTypes{Handheld, Armor, Stone, Prop, Material, Keys};

}  // namespace

void HLBagPanel::build(Node& root) {
    const auto page =
        ui::window(root, "BagTitle", {.onClose = [this] { closeBtnTapped(); }, .height = ui::metrics::windowHeight});
    typeBtns = page.tabs("tabs",
                         {{"handheldTab", "Weapon"},
                          {"armorTab", "Amor"},
                          {"stoneTab", "Ring"},
                          {"propTab", "Item"},
                          {"materialTab", "Material"},
                          {"keyTab", "BagKeys"}},
                         [this](int tab) { typeBtnTapped(tabTypes.at(tab)); });

    const auto status = page.row().height(36);
    status.icon("Icons/bag", 36);
    numText = status.text("capacity", Style::Value).left().grow();
    status.row().on(Surface::Tag).into(quickSellSign).label("BagQuickSellOn", Style::Small);

    // The notice for an empty tab is placed in the page's own box, so it appears over the cells.
    const auto cells = page.add<HLPageController>("page", HLPageController::Form::Bag).into(pageController);
    cells.box()
        .row()
        .on(Surface::Shade)
        .at(Anchor::Top, {0, -120})
        .maxWidth(480)
        .into(emptyEquipPanel)
        .label("BagEmpty", Style::Light);

    const auto buttons = page.buttonRow();
    buttons.button("quickSellModeBtn", "BagQuickSell", Tone::Info, [this] { quickSellBtnTapped(); }).icon("Icons/sell");
    buttons.button("gotoForgeBtn", "ForgeTitle", Tone::Gold, [this] { gotoForgeBtnTapped(); }).icon("Icons/forge");
}

void HLBagPanel::open() {
    // The forge can reopen the bag over its own item dialog, whose cell is about to show another stack.
    if (auto* dialog = shownPanel<HLBagItemDetail>()) dialog->setActive(false);
    show();
    itemType = Handheld;
    resetScollViewPosition();
    // Ends quick-sell mode before the fill below, or the cells would still offer their sell
    // buttons.
    initQuickSellBtn();
    initBagPanel();
}

void HLBagPanel::initBagPanel() {
    const auto tab = std::ranges::find(tabTypes, itemType);
    // A type that has no tab leaves the window as it was.
    if (tab == tabTypes.end()) return;
    setTypeBtnActived(static_cast<int>(tab - tabTypes.begin()));

    // The keys tab takes none of the branches below, so a notice left by an empty tab must be
    // cleared here.
    refeshEmptyEquipPanel(false);
    if (const ForgeType kind = kindOfBag(itemType); isEquipment(kind)) {
        showCapacity(static_cast<int>(unequippedStacks(equipTypeFor(kind), false).size()),
                     bagCapacity(equipTypeFor(kind)));
    } else if (itemType == Prop) {
        showCapacity(SDDataManager::getPotions().size(), SDDataManager::getPotionUnlockedNum());
    } else if (itemType == Material) {
        showCapacity(SDDataManager::getMaterials().size(), SDDataManager::getMaterialUnlockedNum());
    }
    // `ItemsInit` chooses its list by this field.
    pageController->type = itemType;
    pageController->ItemsInit();
}

void HLBagPanel::showCapacity(int stacks, int capacity) {
    numText->setText(cat(T("容量:"), stacks, '/', capacity));
    // An empty materials tab shows no notice, just its count of 0.
    refeshEmptyEquipPanel(stacks == 0 && itemType != Material);
}

void HLBagPanel::setTypeBtnActived(int index) {
    typeBtns->select(index);
}

void HLBagPanel::refeshEmptyEquipPanel(bool state) {
    emptyEquipPanel->setActive(state);
}

void HLBagPanel::resetScollViewPosition() {
    uiEffects().ScrollToTop(*pageController->scrollRect);
}

void HLBagPanel::typeBtnTapped(BagItemsType type) {
    // Stores the new type and compares the old one, so a second tap on the open tab neither
    // refills the page nor loses the scroll position.
    if (type == std::exchange(itemType, type)) return;
    initBagPanel();
    resetScollViewPosition();
}

void HLBagPanel::initQuickSellBtn() {
    gameManager().isQuickSellItems = false;
    quickSellSign->setActive(false);
}

void HLBagPanel::quickSellBtnTapped() {
    // A reference, so the flip below changes the shared flag itself.
    bool& quickSelling = gameManager().isQuickSellItems;
    quickSelling = !quickSelling;
    quickSellSign->setActive(quickSelling);
    initBagPanel();
}

void HLBagPanel::gotoForgeBtnTapped() {
    // Below kingdom level 1 the player gets just the alert, and the forge is not opened.
    if (player().kingdomLv < 1) {
        SLPopoutController::CreatePopoutAlert({.message = T("NOT_BUILD_YET_MSG")});
        return;
    }
    forgePanel->show();
    forgePanel->initForgePanel();
    forgePanel->forgeHandheldBtnTapped();
}

void HLBagPanel::closeBtnTapped() {
    // The flag outlives the window, so hiding alone would leave the mode on.
    initQuickSellBtn();
    hide();
}

}  // namespace game
