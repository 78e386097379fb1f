/*
 * Shows what a recipe needs and carries out the forging. Type and limit come from the forge panel;
 * choosing a level loads its recipe and fills the material rows. Both forge buttons lead to
 * `produce`, which checks materials and bag space and then starts `IEForgeAnim`. That routine
 * plays the hammer, consumes the materials, opens the result panel and hands out experience and
 * essence. The forge panel's `blockImg` is active while the hammer plays and also marks that a
 * forging is under way.
 */
#include "forge/views/forging/recipe_layer.h"

#include "forge/rules/forge_level.h"
#include "forge/views/bag/bag_panel.h"
#include "forge/views/forging/forge_panel.h"
#include "forge/views/forging/forge_results.h"
#include "forge/views/forging/hammer_overlay.h"
#include "frame/rules/device.h"
#include "frame/views/popouts/popout_controller.h"
#include "inventory/rules/item_stacks.h"

namespace game {
namespace {

/// The analytics labels, by forge type.
constexpr std::array typeNames{"Armor", "Handheld", "Stone", "Potion"};

}  // namespace

void HLForgeMaterial::build(Node& root) {
    const auto layer = ui::Box(root).asColumn();
    const auto header = layer.row(10);
    const auto titles = header.column(0).grow();
    titleText = titles.text("title", Style::Heading).left();
    maxLevelText = titles.text("maxLevel", Style::Note).left();
    header.iconButton("levelDownBtn", "Icons/minus", [this] { forgeLevelReduceBtnTapped(); }).size(68);
    levelText = header.stack().on(Surface::Pill).width(84).text("level", Style::Title);
    header.iconButton("levelUpBtn", "Icons/plus", [this] { forgeLevelAddBtnTapped(); }).size(68);

    const auto list = layer.column(8).named("materials").on(Surface::Well).grow();
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto row =
            list.row().named(cat("material", i + 1)).on(Surface::Card).padding({12, 8}).grow().into(slots_[i].row);
        // The tap looks up the ingredient by index when it happens, so it names the material of
        // the recipe shown then, not the one at build time.
        row.tappable([this, i] { createMaterialDropHint(recipe_.ingredients[i].materialId); })->pressedScale = 0.98F;
        slots_[i].frame = row.itemFrame("item", 88);
        slots_[i].nameText = row.text("name", Style::Value).left().grow();
        slots_[i].ownedText = row.stack().on(Surface::Pill).minWidth(170).text("owned", Style::Small).fontSize(24);
    }

    const auto buttons = layer.buttonRow();
    buttons.button("produceBtn", "ForgeOne", Tone::Go, [this] { produceBtnTapped(); }).icon("Icons/forge");
    buttons.button("produceTenBtn", "ForgeTen", Tone::Gold, [this] { produceTenBtnTapped(); }).icon("Icons/forge");
}

// Depends on `forgeType`, which must be set first: potions stop at `topPotionRecipeLevel` even if
// the forge is higher. Only the limit changes here, not the chosen level.
void HLForgeMaterial::setMaxLevel(int level) {
    forgeMaxLevel = forgeType == ForgeType::Potion ? std::min(level, topPotionRecipeLevel) : level;
    maxLevelText->setText(cat(T("ForgingLevel"), forgeMaxLevel));
}

void HLForgeMaterial::initForgeMaterialPanel() {
    setMaterialReq(forgeMaxLevel);
}

void HLForgeMaterial::forgeLevelReduceBtnTapped() {
    // Level 1 is the lowest, so anything below 2 gives the message.
    forgeLevel < 2 ? showMessage(T("MinForgeLevel")) : setMaterialReq(forgeLevel - 1);
}

void HLForgeMaterial::forgeLevelAddBtnTapped() {
    forgeLevel >= forgeMaxLevel ? showMessage(T("MAXForgeLevel")) : setMaterialReq(forgeLevel + 1);
}

void HLForgeMaterial::setMaterialReq(int level) {
    forgeLevel = level;
    levelText->setText(cat(level));
    // If there is no recipe for this type and level, the one loaded before stays.
    recipe_ = Recipe::find(forgeType, level).value_or(recipe_);
    updateMaterialState();
}

// Also called before and after each forging, because the owned numbers change outside this layer
// as well. The recipe must have an ingredient entry for each of the four slots.
void HLForgeMaterial::updateMaterialState() const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const auto [materialId, required] = recipe_.ingredients[i];
        const Row row = itemRow(ForgeType::Material, materialId);
        // An ingredient without an item row takes up no place: its slot is hidden and the rest is
        // skipped.
        slots_[i].row->setActive(static_cast<bool>(row));
        if (!row) continue;
        const int owned = SDDataManager::getMaterialNum(materialId);
        slots_[i].frame->show(itemPicture(ForgeType::Material, row), row.integer("rarity"), cat("X", required));
        slots_[i].nameText->setText(T(row["name"]));
        // The number is green once it covers one forging and red below that: 5 owned of 5 needed
        // is green, 4 is red.
        slots_[i].ownedText->setText(T(
            "MaterialNumOwned", cat(owned >= required ? "<color=#68C26CFF>" : "<color=#FF0000FF>", owned, "</color>")));
    }
}

void HLForgeMaterial::createMaterialDropHint(int materialId) {
    const Row row = itemRow(ForgeType::Material, materialId);
    // Names the levels where the material drops, with a lower end of at least 1. A material
    // without a row is given as 1 to 10.
    showMessage(T("MATERIAL_DROP_HINT", row ? std::max(row.integer("minLV"), 1) : 1, row ? row.integer("maxLV") : 10));
}

void HLForgeMaterial::produce(bool isTen) {
    // Ignores the tap while the panel is closing or the hammer is still playing, so that two
    // forgings can't overlap.
    if (forgePanel->closing() || forgePanel->blockImg->activeSelf()) return;
    // The bag may have been opened over the forge, and materials sold there.
    updateMaterialState();
    if (!checkMaterialEnough(isTen)) return showMessage(T("ResourcesNotEnough"));
    // Agreeing only opens the bag; the forging has to be started again afterwards.
    if (bagIsFull(forgeType, isTen)) return askToConfirm(T("Inventory_Full_Rearrange"), [this] { showBagBtnPanel(); });
    // Set for a ten-forge only, where it keeps `openRecipes` from switching the type.
    isProcessForge = isTen;
    // `typeNames` is indexed by the value of the type, so it follows the enum and not the order of
    // the buttons.
    device().analytics->event(cat(isTen ? "forgeTenLevel" : "forgeLevel", forgeLevel),
                              typeNames.at(static_cast<std::size_t>(forgeType)));
    startRoutine(IEForgeAnim(isTen));
}

void HLForgeMaterial::showBagBtnPanel() const {
    bagPanel->open();
}

Routine HLForgeMaterial::IEForgeAnim(bool isTen) {
    // Blocks taps so that the recipe checked in `produce` is still the one consumed below.
    forgePanel->blockImg->setActive(true);
    co_await HammerOverlay::play();
    forgePanel->blockImg->setActive(false);

    const int count = isTen ? 10 : 1;
    // Must come before `showResult`, whose repeat button counts the materials that are left.
    recipe_.consume(count);
    showResult(isTen);
    updateMaterialState();
    // Stored before the forge panel is told, because its animation compares the stored level with
    // the shown one. Ten items at level 3 give 3 * 10 = 30 points.
    SDDataManager::addForgeExp(getForgeSuccessExp(forgeLevel, count));
    forgePanel->addForgeExp();
    isProcessForge = false;

    const int essence = essencePerForge(forgeLevel) * count;
    SDDataManager::addEssenceNum(essence);
    showMessage(cat(T("C7ForgeText"), " +", essence));
}

void HLForgeMaterial::showResult(bool isTen) {
    // Works for both result panels, since they share these field names. The fields must be set
    // before the init method, which forges with them.
    const auto prepared = [this](auto& result) -> auto& {
        result.show();
        result.forgeType = forgeType;
        result.forgeLevel = forgeLevel;
        return result;
    };
    isTen ? prepared(*forgeTenSuccess).initForgeTenSuccessPanel() : prepared(*forgeSuccess).initForgeSuccessPanel();
}

}  // namespace game
