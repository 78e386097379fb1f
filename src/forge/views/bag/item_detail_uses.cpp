/*
 * Carries out the uses of an item that consume it without a sale. A potion passes through the
 * knight selector and a confirmation before it is taken, a summon stone pays first and then plays
 * a timed routine, and decomposing turns a whole stack into awake stones at once. They share the
 * dialog's `bagItem`, and each tap handler first asks `takesTaps`, because a closing dialog's cell
 * may already show another stack.
 */
#include "forge/rules/special_materials.h"
#include "forge/views/bag/bag_cell.h"
#include "forge/views/bag/item_detail.h"
#include "forge/views/items/item_sheet.h"
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/hire/hero_info.h"
#include "inventory/rules/item_stacks.h"
#include "inventory/rules/item_stats.h"
#include "knights/rules/levels.h"
#include "knights/rules/roster.h"
#include "knights/views/lists/heroes_select.h"

// What the item dialog does besides selling: permanent potions, summons and decomposing.

namespace game {
namespace {

// Both ends count, so three ids match. For them a knight at full experience is refused and the
// question has its own wording.
constexpr bool isExperiencePotion(int id) {
    return id >= 10090 && id <= 10092;
}

}  // namespace

void HLBagItemDetail::useBtnTapped() {
    if (takesTaps()) showHeroesSelectPanel();
}

void HLBagItemDetail::showHeroesSelectPanel() {
    heroesSelectPanel->open(SDConstants::KnightSelectType::UsePotion);
}

void HLBagItemDetail::useOnePotionBtnTapped(int heroHashcode, const std::string& knightName) {
    if (!takesTaps()) return;
    const bool givesExperience = isExperiencePotion(bagItem->itemId);
    if (givesExperience && SDDataManager::checkKnightsMaxExp(heroHashcode)) return showMessage(T("PotionExpMax"));
    const std::string gain = cat("<color=#ffdf2c>", potion.gainFor(heroHashcode).ToString(), "</color>");
    askToConfirm(T(givesExperience ? "UsePotionHintExp" : "UsePotionHint", sheet->itemName->text(), knightName, gain),
                 [this, heroHashcode] { usePotionToStrenthenHero(heroHashcode); });
}

void HLBagItemDetail::usePotionToStrenthenHero(int heroHashcode) {
    // Asked again because the confirmation is answered later, when the dialog may have closed.
    if (!takesTaps()) return;
    // With the last potion this closes the dialog and refills the bag. The next line still works,
    // since `potion` is the dialog's own member and not read from the cell.
    takeFromStack(1);
    potion.giveTo(heroHashcode);
    showMessage(T("UseSuccess"));
}

// Only clears flags and never sets one: a special knight missing from the roster counts as not
// owned, so its stone can summon it again.
void HLBagItemDetail::checkRareKnightOwnState() {
    for (int number = 0; number < specialKnightCount; ++number) {
        if (!SDDataManager::checkHeroOwned(firstSpecialKnightId + number)) specialKnightOwned(number) = false;
    }
}

void HLBagItemDetail::buildSummon(Node& root) {
    const auto stage = ui::Box(root).group("getKnightAnim").hidden().into(getKnightAnim);
    ui::backdrop(stage.node());
    const auto rays = stage.image("rays", "Fx/rays").size(900).color(ui::colors::gold).additive();
    const auto sigil = stage.icon("Icons/summon", 260);
    auto& animator = stage.node().add<Animator>();
    animator.defaultState = "summon";
    // The 2.5 seconds match the two waits in `IESummon`, 1.5 and 1. The sigil shrinks to nothing
    // at 1.6, just after the knight's panel appears, so change these times together.
    animator.define("summon", 2.5F)
        .track(rays.node(), Property::Rotation, {{0, 0}, {2.5F, -200}})
        .track(rays.node(), Property::Scale, {{0, 0.2F}, {1.5F, 1.3F}})
        .track(sigil.node(), Property::Scale, {{0, 0.6F}, {0.5F, 1}, {0.8F, 0.9F}, {1.3F, 1.3F}, {1.6F, 0}});

    rareHeroInfoPanel = ui::Box(root).add<HLHeroInfo>("rareHeroInfoPanel").fill().hidden();
    blockImg = ui::Box(root).blocker();
}

void HLBagItemDetail::summonBtnTapped() {
    if (!takesTaps()) return;
    if (!SDDataManager::checkIfCanHireKnight()) return showMessage(T("GuildFull"));
    if (bagItem->itemNum < stonesPerSummon) return showMessage(T("NeedSummonStoneNum"));
    // All refusals stand before the stones are taken, so a refused tap costs nothing.
    if (isProccessingSummon) return;
    bagItem->itemNum -= stonesPerSummon;
    SDDataManager::consumeMaterial(bagItem->itemId, stonesPerSummon);
    refreshBtnStates();
    // Hidden at once, as the knight is already on the way. The dialog stays open even with no
    // stones left, since the animation's nodes are built under its root.
    summonBtn->setActive(false);
    // Stones and knights are numbered in parallel: the stone two after the first summons the
    // knight two after the first.
    getRareKnigts(firstSpecialKnightId + bagItem->itemId - firstSummonStoneId);
}

void HLBagItemDetail::getRareKnigts(int rareKnightId) {
    startRoutine(IESummon(rareKnightId));
}

Routine HLBagItemDetail::IESummon(int rareKnightId) {
    // Stays set until the routine's end, so that `summonBtnTapped` refuses a second summon
    // meanwhile.
    isProccessingSummon = true;
    blockImg->setActive(true);
    uiEffects().showAnimFadeIn(*getKnightAnim);
    co_await seconds(1.5F);

    rareHeroInfoPanel->show();
    rareHeroInfoPanel->showRecruit({.id = rareKnightId, .rarity = 1, .exp = 1});
    rareHeroInfoPanel->getRareKnigts();
    co_await seconds(1);

    uiEffects().hideAnimFadeOut(*getKnightAnim);
    blockImg->setActive(false);
    isProccessingSummon = false;
}

void HLBagItemDetail::resolveBtnTapped() {
    if (!takesTaps()) return;
    // Computed for the whole stack: 3 pieces worth 5 each give 15.
    const int gained = awakeStoneNum(bagItem->itemId) * bagItem->itemNum;
    SDDataManager::consumeMaterial(bagItem->itemId, bagItem->itemNum);
    SDDataManager::addMaterial(awakeStoneId, gained);
    showMessage(cat(SDDataManager::getMaterialNameById(awakeStoneId), '+', gained));
    // Comes last because it refills the bag, and the cell may then hold something else.
    closeWithNoAnim();
}

}  // namespace game
