/*
 * Runs the refine tab, where a main item and two consumed items are picked and the price is paid
 * to raise the main one. The refinement object holds the choices, and setSlot keeps it, the slot
 * views and the price in step, so slots should be changed through it alone. Tapping a slot opens
 * the chooser, whose cells report back through chooseAnEquip; auto fill sets the consumed slots
 * itself. Starting runs the checks, then a routine that plays the hammer, shows the result and
 * only then applies the refinement.
 */
#include "forge/views/refine/refine_panel.h"

#include "forge/rules/forge_level.h"
#include "forge/views/forging/forge_panel.h"
#include "forge/views/forging/hammer_overlay.h"
#include "forge/views/items/equip_up_times.h"
#include "forge/views/refine/refine_dialogs.h"
#include "frame/views/popouts/popout_controller.h"

namespace game {
namespace {

/// In the order of the tabs.
constexpr std::array tabTypes{ForgeType::Handheld, ForgeType::Armor, ForgeType::Stone};
// Auto fill goes through these in order. The main slot is left out because it must be chosen by
// the player first.
constexpr std::array consumedSlots{1, 2};

}  // namespace

void HLSingEquipUp::build(Node& root) {
    const auto slot = ui::Box(root).asColumn(4).width(isMainEquip ? 320 : 230);
    slot.tappable(onTapped_);
    equipUpTimes = HLEquipUpTimes::addTo(slot.itemFrame("item", isMainEquip ? 160 : 120).into(frame).box());
    nameText = slot.text("name").fontSize(22).height(56).top();
}

void HLSingEquipUp::initEquip(ForgeType type, const Refinement::Choice& choice) const {
    const Row row = itemRow(type, choice.itemId);
    // An id that finds no row gets the empty look, so setSlot can use this one method both to fill
    // and to clear a slot.
    if (!row) return initEmpty();
    frame->show(itemPicture(type, row), row.integer("rarity"), "", cat("LV.", choice.itemLevel));
    nameText->setText(itemCaption(type, row));
    equipUpTimes->initequipUpNum(choice.itemUpLv);
}

void HLSingEquipUp::initEmpty() const {
    frame->show("Sprites/add", 0);
    nameText->setText(T(isMainEquip ? "C7ForgeText6" : "C7ForgeText7"));
    equipUpTimes->initequipUpNum(0);
}

void HLEquipUpPanel::build(Node& root) {
    const auto page = ui::Box(root).asColumn();
    typeBtns = page.tabs("types", {{"handheldBtn", "Weapon"}, {"armorBtn", "Amor"}, {"stoneBtn", "Ring"}},
                         [this](int tab) { selectType(tabTypes.at(tab)); });

    const auto bench = page.column(6).on(Surface::Well).grow().centred();
    bench.imageButton("infoBtn", "Icons/info", [this] { infoBtnTapped(); }).size(52).at(Anchor::TopRight, {-12, -12});
    // The tap callback captures the slot number by value, since it runs long after build has
    // returned.
    const auto addSlot = [this](ui::Box parent, const char* name, int slot) {
        slots_[slot] =
            parent.add<HLSingEquipUp>(name, slot == Refinement::mainSlot, [this, slot] { EquipSelectBtnTapped(slot); });
    };
    addSlot(bench, "equipMain", Refinement::mainSlot);
    bench.icon("Icons/arrowUp", 56);
    const auto consumed = bench.row().centred();
    addSlot(consumed, "equipConsumed1", 1);
    addSlot(consumed, "equipConsumed2", 2);

    const auto prices = page.column(6);
    coinText = prices.stat("coins", "RefineGoldCost", "Icons/gold");
    essenceText = prices.stat("essence", "RefineEssenceCost", "Icons/essence");
    essenceOwnedText = prices.stat("essenceOwned", "RefineEssenceOwned", "Icons/bag");

    const auto buttons = page.buttonRow();
    buttons.button("autoAddBtn", "RefineAutoFill", Tone::Info, [this] { autoAddBtnTapped(); });
    buttons.button("startForgeBtn", "RefineTab", Tone::Go, [this] { startForgeBtnTapped(); }).icon("Icons/refine");
}

void HLEquipUpPanel::initEquipUpPanel() {
    gameManager().isStrengthenEquip = true;
    forgeHandheldBtnTapped();
    rerfeshEssenceOwned();
}

// The type is stored before the slots are cleared because setSlot hands it to the slot views.
// Clearing is needed since ids picked for one type do not fit another.
void HLEquipUpPanel::selectType(ForgeType type) {
    refinement.type = type;
    // The tab number is the position in tabTypes, not the enum's own value: Armor stands second
    // there and selects tab 1.
    typeBtns->select(static_cast<int>(std::ranges::find(tabTypes, type) - tabTypes.begin()));
    resetAllEquip();
}

void HLEquipUpPanel::resetAllEquip() {
    for (int slot = 0; slot < std::ssize(slots_); ++slot) setSlot(slot, {});
}

void HLEquipUpPanel::setSlot(int slot, const Refinement::Choice& choice) {
    refinement.slots.at(slot) = choice;
    slots_.at(slot)->initEquip(refinement.type, choice);
    refreshPrice();
}

void HLEquipUpPanel::refreshPrice() const {
    essenceText->setText(cat(refinement.priceEssence()));
    coinText->setText(refinement.priceCoin().ToString());
}

void HLEquipUpPanel::rerfeshEssenceOwned() const {
    essenceOwnedText->setText(SDDataManager::getEssenceNum().ToString());
}

// Returns true when the main item is missing, after telling the player so; callers then stop.
bool HLEquipUpPanel::refuseWithoutMain() const {
    const bool lacking = refinement.slots[Refinement::mainSlot].itemId == 0;
    if (lacking) showMessage(T("C7ForgeText8"));
    return lacking;
}

void HLEquipUpPanel::EquipSelectBtnTapped(int slot) {
    if (slot != Refinement::mainSlot && refuseWithoutMain()) return;
    // Tapping a filled slot empties it before the chooser lists its candidates, so closing the
    // chooser without a choice leaves the slot empty.
    setSlot(slot, {});
    // Must be set before initEquipSelect, which reads it to find the candidates.
    currSelectEquipIndex = slot;
    equipUpSelect->show();
    equipUpSelect->initEquipSelect();
}

void HLEquipUpPanel::chooseAnEquip(int itemId, int itemLevel, int itemUpLv) {
    // The consumed items were picked to go with the old main item, so a new one clears them.
    if (currSelectEquipIndex == Refinement::mainSlot) resetAllEquip();
    setSlot(currSelectEquipIndex, {itemId, itemLevel, itemUpLv});
    if (auto* chooser = equipUpSelect.ifShown()) chooser->closeBtnTapped();
}

void HLEquipUpPanel::autoAddBtnTapped() {
    if (!refuseWithoutMain()) startRoutine(IEAutoAddEquip());
}

Routine HLEquipUpPanel::IEAutoAddEquip() {
    constexpr float pause = 0.1F;
    for (const int slot : consumedSlots) {
        if (refinement.slots[slot].itemId != 0) continue;
        co_await seconds(pause);
        // Candidates are asked for after the pause and separately for each slot, so the second
        // query already sees the first slot's choice. The slot is tested again because the player
        // may have filled it during the pause. With no candidate it stays empty.
        if (const auto stacks = refinement.candidatesFor(slot); !stacks.empty() && refinement.slots[slot].itemId == 0) {
            setSlot(slot, {stacks[0].id, stacks[0].shownLevel(), stacks[0].upLv});
        }
        co_await seconds(pause);
    }
}

void HLEquipUpPanel::startForgeBtnTapped() {
    // An active blockImg means that a refine is already running, so a second tap must not start
    // another.
    if (forgePanel->closing() || forgePanel->blockImg->activeSelf()) return;
    // Only the first check that fails gives its message, in the order bag space, essence, coins,
    // missing items.
    if (bagIsFull(refinement.type, true)) return showMessage(T("Inventory_Full_Rearrange"));
    if (SDDataManager::getEssenceNum() < refinement.priceEssence()) return showMessage(T("C7ForgeText2"));
    if (SDDataManager::GetCoin() < refinement.priceCoin()) return showMessage(T("CoinsNotEnough"));
    if (!refinement.complete()) return showMessage(T("C7ForgeText6"));
    startRoutine(IEStartForge());
}

Routine HLEquipUpPanel::IEStartForge() {
    forgePanel->blockImg->setActive(true);
    co_await HammerOverlay::play();
    // Copied while the slots are still filled. The refinement is applied later, so itemUpLv is the
    // count before the refine, as the result window expects.
    const Refinement::Choice main = refinement.slots[Refinement::mainSlot];
    equipUpResult->show();
    equipUpResult->intEquipUpResult(refinement.type, main.itemId, main.itemUpLv);
    co_await seconds(1);

    // No suspension lies between this and apply, so no tap can slip in once the block is lifted.
    forgePanel->blockImg->setActive(false);
    // Must run before resetAllEquip, which empties the slots it works on, and before the owned
    // essence is shown again, so that the new amount appears.
    refinement.apply();
    resetAllEquip();
    rerfeshEssenceOwned();
}

void HLEquipUpPanel::infoBtnTapped() {
    SLPopoutController::CreatePopoutAlert({.message = T("C7ForgeText3")});
}

}  // namespace game
