/*
 * Lays stacks out in reusable cells, with further rows of slots for sale in the bag. `ItemsInit`
 * picks the list for `type`, `fill` writes it into the cells, and `showUnlockItem` decides which
 * rows and which offer are seen. Cells are made on demand and not removed, so a refill must also
 * blank or hide those it doesn't use. For a run's drops, `showDropMaterials` must run before
 * `showDropProps`, since it resets the `filled_` count that the other continues.
 */
#include "forge/views/bag/bag_page.h"

#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/bag_panel.h"
#include "frame/views/popouts/popout_controller.h"
#include "home/rules/currencies.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stacks.h"

namespace game {
namespace {

constexpr int cellsPerRow = SDConstants::bagItemUnlockedNumPerTime;
constexpr int rowPriceStep = 40000;
/// The slot count of a page that sells no rows.
constexpr int neverFull = 999;
/// A page that sells no rows shows empty sockets up to this many cells.
constexpr int fewestCells = 16;
constexpr int firstMaterialId = 10001;
constexpr int bossKeyCount = 7;
constexpr int floorsPerBonusPotion = 10;

// Level 1 is only a filler: for potions and materials the cell's init replaces it with the level
// from the table.
template <class Records>
std::vector<EquipStack> stacksOf(const Records& records) {
    std::vector<EquipStack> stacks;
    for (const auto& record : records) stacks.push_back({.id = record->id, .lv = 1, .num = record->num});
    return stacks;
}

}  // namespace

void HLSingleBagGroup::build(Node& root) {
    const auto group = ui::Box(root).asColumn(4);
    slots = group.grid(cellsPerRow, 8);
    const auto offer = group.row().on(Surface::Shade).padding({22, 16}).into(unlockBgImage);
    offer.icon("Icons/lock", 56);
    offer.label("BagMoreSlots", Style::Light).left().grow();
    unlockBtn = offer.button("unlockBtn", "Unlock", Tone::Go, [this] { unlockBtnTapped(); }).priced("Icons/gold");
}

// The first row costs 40000 and each further one 40000 more: at the starting slot count the
// division gives 0, so 40000, and one bought row later it gives 1, so 80000.
int HLSingleBagGroup::getUnlockPrice(int num) {
    return (num - SDConstants::bagItemsStartNum) / cellsPerRow * rowPriceStep + rowPriceStep;
}

void HLSingleBagGroup::showUnlockItems(int num) {
    unlockPrice = getUnlockPrice(num);
    unlockBgImage->setActive(true);
    unlockBtn->price->setText(Number(unlockPrice).ToString());
}

void HLSingleBagGroup::unlockBtnTapped() {
    using namespace SDDataManager;
    // Indexed by the value of `type`, so the order here must follow that of `UnlockItemType`.
    static constexpr std::array addSlots{addHandheldUnlockedNum, addArmorUnlockedNum, addStoneUnlockedNum,
                                         addPotionUnlockedNum, addMaterialUnlockedNum};
    if (GetCoin() < unlockPrice) return showMessage(T("CoinsNotEnough"));
    addSlots.at(static_cast<std::size_t>(type))();
    SubCoin(unlockPrice);
    // Comes after the slots are added, so that the refilled page counts them and moves the offer
    // one row down.
    node().getInParents<HLBagPanel>()->initBagPanel();
    showMessage(T("UnlockSuccess"));
}

void HLPageController::build(Node& root) {
    const auto page = ui::Box(root).asColumn();
    if (form_ == Form::Drops) {
        page.scrollRow("drops", 4).into(scrollRect).box().padding({0, 8});
    } else {
        scrollRect = page.grow().scrollList("cells", 4);
    }
}

// Makes all missing cells up to `index`, in order. Because none is skipped, a new group starts
// exactly at each multiple of `cellsPerRow`, and the last group is the right home for the cell
// being made.
HLSingleBagItem& HLPageController::cell(int index) {
    const ui::Box content = scrollRect->content();
    for (int made = static_cast<int>(items.size()); made <= index; ++made) {
        if (form_ == Form::Drops) {
            items.push_back(content.add<HLSingleBagItem>(cat("drop", made), 92.F).width(112));
            items.back()->node().takesInput = false;
            continue;
        }
        if (made % cellsPerRow == 0) groups_.push_back(content.add<HLSingleBagGroup>(cat("row", made / cellsPerRow)));
        items.push_back(ui::Box(*groups_.back()->slots).add<HLSingleBagItem>(cat("cell", made), ui::metrics::itemSide));
    }
    return *items[index];
}

void HLPageController::ItemsInit() {
    using enum SDConstants::BagItemsType;
    switch (type) {
        case Armor: return showArmorsUnequiped();
        case Handheld: return showHandheldsUnequiped();
        case Stone: return showStonesUnequiped();
        case Prop: return showProps();
        case Material: return showMaterials();
        case Keys: return showKeys();
        default: return;
    }
}

void HLPageController::showArmorsUnequiped() {
    fill(SDDataManager::GetAllUnequipArmors(true), &HLSingleBagItem::InitArmor, SDDataManager::getArmorUnlockedNum(),
         UnlockItemType::Armor);
}

void HLPageController::showHandheldsUnequiped() {
    fill(SDDataManager::GetAllUnequipHandheld(true), &HLSingleBagItem::InitHandheld,
         SDDataManager::getHandheldUnlockedNum(), UnlockItemType::Handheld);
}

void HLPageController::showStonesUnequiped() {
    fill(SDDataManager::GetAllUnequipStones(true), &HLSingleBagItem::InitStone, SDDataManager::getStoneUnlockedNum(),
         UnlockItemType::Stone);
}

void HLPageController::showProps() {
    fill(gameManager().isGaming ? stacksOf(SDDataManager::getPotionsCanUseInGame())
                                : stacksOf(SDDataManager::getPotions()),
         &HLSingleBagItem::InitProps, form_ == Form::Bag ? SDDataManager::getPotionUnlockedNum() : neverFull,
         UnlockItemType::Potion);
}

void HLPageController::showMaterials() {
    fill(stacksOf(SDDataManager::getMaterials()), &HLSingleBagItem::InitMaterial, neverFull, UnlockItemType::Material);
}

void HLPageController::showKeys() {
    fill({}, &HLSingleBagItem::InitKey, neverFull, UnlockItemType::Material);
    for (int key = 0; key < bossKeyCount; ++key) {
        if (player().bossKeys[key] != 0) cell(key).InitKey(key);
    }
}

void HLPageController::fill(const std::vector<EquipStack>& stacks, CellInit init, int unlocked, UnlockItemType kind) {
    filled_ = std::min(static_cast<int>(stacks.size()), SDConstants::bagMaxNumPerPage);
    // A page that sells rows needs one row beyond its slots to carry the offer. If a row held 4
    // cells, 8 slots and 10 stacks would give max(10, 8 + 4) = 12 cells, or 3 rows; 13 stacks
    // would round up to 4 rows.
    const int wanted = std::max(filled_, unlocked == neverFull ? fewestCells : unlocked + cellsPerRow);
    const int wholeRows = (std::min(wanted, SDConstants::bagMaxNumPerPage) + cellsPerRow - 1) / cellsPerRow;
    cell(wholeRows * cellsPerRow - 1);
    // Runs over all cells ever made, not just the wanted ones, so stacks left from a fuller tab
    // are cleared.
    for (int i = 0; i < std::ssize(items); ++i) {
        HLSingleBagItem& item = *items[i];
        if (i >= filled_) {
            item.InitEmpty();
            continue;
        }
        // These three go in before the init call, which reads them for its texts.
        item.itemLevel = stacks[i].shownLevel();
        item.itemUpLv = stacks[i].upLv;
        item.itemNum = stacks[i].num;
        (item.*init)(stacks[i].id);
    }
    showUnlockItem(unlocked, kind);
}

void HLPageController::showUnlockItem(int num, UnlockItemType kind) {
    // A bag may stand over its capacity, and what it holds there must stay within reach.
    const int sockets = std::max(filled_, num == neverFull ? fewestCells : num);
    // With rows of 4, 8 slots and 5 stacks, the rows starting at 0 and 4 show cells, the row at 8
    // shows the offer alone, and later rows are hidden. With 10 stacks the row at 8 shows both its
    // cells and the offer.
    for (int row = 0; row < std::ssize(groups_); ++row) {
        HLSingleBagGroup& group = *groups_[row];
        const int first = row * cellsPerRow;
        group.type = kind;
        group.setActive(first < sockets || first == num);
        first < sockets ? group.slots->setActive(true) : group.hideBgImage();
        first == num ? group.showUnlockItems(num) : group.hideUnlockItems();
    }
}

HLSingleBagItem& HLPageController::nextDropCell() {
    HLSingleBagItem& next = cell(filled_++);
    next.setActive(true);
    return next;
}

bool HLPageController::showDropMaterials() {
    for (const auto& item : items) item->setActive(false);
    filled_ = 0;
    const std::vector<int>& drops = gameManager().dropMaterials;
    for (int i = 0; i < std::ssize(drops); ++i) {
        // The index in the drop list gives the id: two pieces at index 3 are shown as material
        // 10004.
        if (drops[i] > 0) nextDropCell().InitDropMaterial(firstMaterialId + i, drops[i]);
    }
    node().parent()->setActive(filled_ > 0);
    return filled_ > 0;
}

void HLPageController::showDropProps() {
    // Level 10 gives 9 / 10 = 0 potions, level 11 gives 1 and level 21 gives 2. The potions go
    // into the player's stock here, so a second call would grant them again.
    for (int left = (gameManager().currentLevel - 1) / floorsPerBonusPotion; left > 0; --left) {
        const int id = getMountainDropItemId();
        SDDataManager::addPotion(id, false, 1);
        HLSingleBagItem& bonus = nextDropCell();
        bonus.itemNum = 1;
        bonus.InitProps(id);
        // `showDropMaterials` hides the parent when no material dropped, so a bonus potion has to
        // bring it back.
        node().parent()->setActive(true);
    }
}

}  // namespace game
