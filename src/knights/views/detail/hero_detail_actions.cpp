/*
 * Carries out the taps on the knight detail: equipping, training, leaving a team and dismissal.
 * The actions work on `heroHashcode`, and those that change the knight's data then refill the
 * screens open beneath. Dismissal passes through up to two confirmations, from `fireBtnTapped` to
 * `fireUnlessBagOverflows`, and ends in `fireHero`, which closes the panel.
 */
#include "frame/views/popouts/popout_controller.h"
#include "hiring/views/growth/knights_up_panel.h"
#include "hiring/views/growth/star_up_panel.h"
#include "hiring/views/hire/hire_ten_panel.h"
#include "home/views/mines/dispatch_panel.h"
#include "inventory/rules/bag_capacity.h"
#include "inventory/rules/item_stats.h"
#include "inventory/views/equip/equip_select.h"
#include "inventory/views/equip/red_dot_auto_equip.h"
#include "knights/rules/roster.h"
#include "knights/rules/teams.h"
#include "knights/views/detail/hero_detail.h"
#include "knights/views/lists/heroes_select.h"
#include "knights/views/roster/knight_manage_panel.h"
#include "knights/views/team/hero_select.h"

namespace game {
namespace {

using Mode = SDConstants::KnightSelectType;

/// From this many stars on, a dismissal is confirmed first.
constexpr int preciousStars = 4;

/// The `T` that is open, if the selection mode is `mode`.
template <class T>
T* shownInMode(Mode mode) {
    return gameManager().knightSelectType == mode ? shownPanel<T>() : nullptr;
}

void refreshMines() {
    if (auto* mines = shownInMode<HLDispatchPanel>(Mode::Dispatch)) mines->initDispatchPanel();
}

void refreshBattleTeam() {
    if (auto* team = world().find<SDHeroSelect>()) team->HeroPanelInit();
}

}  // namespace

void SDHeroDetail::refreshKnightLists() {
    refreshBattleTeam();
    if (auto* roster = shownInMode<HLKnightManagePanel>(Mode::All)) roster->knightsInit(false);
}

void SDHeroDetail::showEquipDialog(EquipSlot slot) {
    SDEquipSelect& dialog = *equipSelectPanel;
    dialog.show();
    // The list of items reads the slot and the knight from the dialog, so they are set before
    // `InitEquipSelectPanel` fills it.
    dialog.slot = slot;
    dialog.heroHashcode = heroHashcode;
    dialog.careerType = careerType;
    dialog.InitEquipSelectPanel();
}

void SDHeroDetail::refreshFireBtn() {
    fireFromTeamBtn->setActive(!shownPanel<HLHireTenPanel>());
}

void SDHeroDetail::altarBtnTapped() {
    HLKnightsUpPanel& growth = panel<HLKnightsUpPanel>();
    growth.show();
    growth.tap2BtnTapped();
    redDotController->hideRedDot();
    growth.starUpPanel->chooseKnightToTrain(heroHashcode);
}

void SDHeroDetail::closeBtnTapped() {
    hide();
    if (auto* roster = shownInMode<HLKnightManagePanel>(Mode::All)) roster->knightsInit(false);
    refreshMines();
    if (auto* tenPull = shownPanel<HLHireTenPanel>()) tenPull->initKnights();
}

void SDHeroDetail::removeFromTeamBtnTapped(bool ifCloseDetailPanel) {
    SDDataManager::removeFromTeam(heroHashcode);
    refreshBattleTeam();
    refreshMines();
    // If the panel stays open, only the knight's state, its picture and the button are redrawn,
    // not the stats.
    if (ifCloseDetailPanel) {
        closeBtnTapped();
    } else {
        setRemoveFromTeamBtnStatus(KnightState::Idle);
    }
}

void SDHeroDetail::fireBtnTapped() {
    // With three stars and room in the bag the knight goes at once; with four stars and a bag that
    // would overflow, the player confirms twice.
    if (_hero.LEVEL < preciousStars) return fireUnlessBagOverflows();
    askToConfirm(T("FIRE_HIGH_RARITY_KNIGHT"), [self = Ref(this)] { self->fireUnlessBagOverflows(); });
}

void SDHeroDetail::fireUnlessBagOverflows() {
    if (!SDDataManager::checkFireHeroEquipsUnequipedUpToMaxNum(heroHashcode)) return fireHero();
    askToConfirm(T("Inventor_Full_Fire"), [self = Ref(this)] { self->checkEquipsToAddBeforeFiredKnight(); });
}

void SDHeroDetail::checkEquipsToAddBeforeFiredKnight() {
    // The outfit is copied while the knight still has it: after `fireHero` the knight is no longer
    // there to read it from.
    const Outfit returned = outfitOf(heroHashcode);
    fireHero();
    SDDataManager::checkEquipsToDiscard(returned);
}

void SDHeroDetail::fireHero() {
    SDDataManager::fireHeroOwned(heroHashcode);
    // The panel fades out on a knight that is gone; the next knight gives it back its taps.
    node().takesInput = false;
    const Mode mode = gameManager().knightSelectType;
    if (auto* selector = shownPanel<SDHeroesSelect>()) {
        // In the two consuming modes `heroesInit` would list nothing, because those lists need the
        // chosen knights and the target, so the selector closes instead.
        if (mode == Mode::TrainConsume || mode == Mode::PromoteConsume) {
            selector->closeBtnTapped();
        } else {
            selector->heroesInit();
        }
    }
    refreshBattleTeam();
    if (auto* roster = shownInMode<HLKnightManagePanel>(Mode::All)) roster->knightsInit(true);
    closeBtnTapped();
}

void SDHeroDetail::autoEquipBtnTapped() {
    const Outfit worn = outfitOf(heroHashcode);
    for (const EquipSlot slot : equipSlots) {
        if (worn.at(static_cast<int>(slot)).id != 0 || (slot == EquipSlot::Stone2 && !canEquipTwoStones)) continue;
        // Asked again for each slot, so the second stone is chosen after the first has been put
        // on. The front candidate is taken; with none, the slot stays empty.
        const std::vector<EquipStack> candidates = unequippedStacksFor(kindOf(slot), careerType, true);
        if (candidates.empty()) continue;
        equip(heroHashcode, slot, candidates.front(), equipFightForce(kindOf(slot), candidates.front().id));
    }
    // The frames, the totals and the red dot are redrawn only by a refill, so it follows once all
    // the slots are done.
    InitHeroDetailPanel(heroHashcode);
    refreshKnightLists();
}

}  // namespace game
