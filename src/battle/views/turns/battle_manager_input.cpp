// A knight's turn played by hand: taps, target marks and potions.

#include "battle/views/turns/action_panel.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/stat_sheets.h"
#include "data/rules/data_manager.h"
#include "forge/views/potions/potion_functions.h"
#include "forge/views/potions/potion_panel.h"
#include "frame/rules/game_manager.h"
#include "frame/views/popouts/popout_controller.h"
#include "frame/views/ui_effect_manager.h"
#include "skills/views/actions/skill_action.h"
#include "skills/views/detail/skill_detail.h"
#include "skills/views/models/character_model.h"

namespace game {

using SDConstants::ENERMY_TAG;
using SDConstants::HERO_TAG;

namespace {

// A press on the field puts this many seconds on countDownTime. Until they run out, update does
// nothing but count, so one tap cannot be taken again for the next choice.
constexpr float tapLockTime = 0.5F;
constexpr float jumpTime = 0.6F;
/// The number that the text of the self-only refusal is given.
constexpr int selfOnlyHintNumber = 20;

void mark(SDBattleUnit& unit, bool isTarget) {
    unit.isOptionTarget = isTarget;
    unit.setOptionSignState();
}

}  // namespace

// Takes at most one branch a frame, and their order matters. The tap lock holds back even the
// switch to auto battle, auto battle outranks a chosen potion, and a chosen potion outranks skill
// targets. Only the skill branch looks at isGamePaused.
void SDBattleManager::update() {
    if (countDownTime > 0) {
        countDownTime -= world().time().delta;
    } else if (!isWaitingPlayerAction) {
        return;
    } else if (settings().isAutoBattle) {
        // Clears isWaitingPlayerAction before the automatic action starts, so the next frame does
        // not start it a second time.
        endWaiting();
        potionButton->setActive(false);
        actAutomatically();
    } else if (game::gameManager().isUsingPotion) {
        choosePotionTarget();
    } else if (!game::gameManager().isGamePaused) {
        chooseSkillTarget();
    }
}

void SDBattleManager::endWaiting() {
    cancelPotion();
    isWaitingPlayerAction = false;
    currentActionPanel->hideActionPanel();
    hideOptionalTarget();
}

// Gives null when there is no press, or when it lands outside the mask, on a skill panel or on a
// node without a fighter.
SDBattleUnit* SDBattleManager::takeTappedUnit() {
    const Input& input = world().input();
    const Node* hit = input.pointerPressed() ? input.hitTest(input.pointerPosition()) : nullptr;
    if (!hit || !hit->isWithin(*mask)) return nullptr;
    // The skill buttons are their knight's children, and take their own taps.
    if (hit->getInParents<SDActionPanelController>()) return nullptr;
    countDownTime = tapLockTime;
    return hit->get<SDBattleUnit>();
}

void SDBattleManager::chooseSkillTarget() {
    SDBattleUnit* unit = takeTappedUnit();
    if (!unit) return;
    if (!unit->isOptionTarget) {
        if (isCurrSKillOnlyUseForself) showMessage(T("C7Knight41", selfOnlyHintNumber));
        return;
    }
    currentSkill = currentActionPanel->_currentSkill;
    targetUnit = unit;
    targetUnitTag = unit->node().tag;
    logDebug(cat("目标为：", targetUnitTag, " name:", unit->node().name));
    HandleAction();
}

void SDBattleManager::choosePotionTarget() {
    // A potion with the automatic tag waits for no tap and is used in this same frame.
    // potionTargetUnit then keeps what it held before.
    if (potionTarget != SDConstants::AUTO_TARGET_TAG) {
        SDBattleUnit* unit = takeTappedUnit();
        // A fighter of the wrong side can answer with a jump, and the potion stays chosen. One of
        // the right side can still be refused below, such as a dead knight that was not marked.
        if (unit && unit->node().tag != potionTarget) playJumpAnim(*unit);
        if (!unit || !unit->isOptionTarget) return;
        potionTargetUnit = unit;
    }
    startUsePotion(potionFuncionName);
    cancelButton->setActive(false);
    // An unknown potion does nothing, and the turn goes on.
    if (isWaitingPlayerAction) return currentActionPanel->showActionPanel();
    hideOptionalTarget();
}

void SDBattleManager::playJumpAnim(SDBattleUnit& unit) {
    // The jump ends in the idle loop, so the dead are left out: their figure would go back to
    // idling.
    if (unit.isDead || unit.isOptionTarget || &unit == currentActionUnit.get()) return;
    startRoutine(IEJumpAnim(unit.model()));
}

// The Ref is taken by value, so the routine has its own handle across the wait. It is tested again
// afterwards because the figure may be gone by then.
Routine SDBattleManager::IEJumpAnim(Ref<CharacterModel> model) {
    model->changeModelAnim(SDConstants::AnimName_JUMP, false);
    co_await seconds(jumpTime);
    if (model) model->changeModelAnim(SDConstants::AnimName_IDLE, true);
}

// Writes the flag on both lists, so marks left on the other side disappear. A tag that names
// neither side changes nothing. Dead enemies are not marked, and dead knights only with
// showDieTarget: with HERO_TAG and false, a team of two living knights and one dead gets two
// marks.
void SDBattleManager::markTargets(const std::string& side, bool showDieTarget) {
    if (side != HERO_TAG && side != ENERMY_TAG) return;
    for (const auto& knight : allHeroUnits) mark(*knight, side == HERO_TAG && (showDieTarget || !knight->isDead));
    for (const auto& enemy : allEnermyUnits) mark(*enemy, side == ENERMY_TAG && !enemy->isDead);
}

void SDBattleManager::showKnightSkillTarget(bool showDieTarget) {
    markTargets(currentActionPanel->_currentSkill->TargetTag, showDieTarget);
}

// Redraws the knights' signs without touching their flags, so those must be right before the call.
// The enemies lose theirs.
void SDBattleManager::showKnightSkillTargetSelf() {
    if (currentActionPanel->_currentSkill->TargetTag != HERO_TAG) return;
    for (const auto& knight : allHeroUnits) knight->setOptionSignState();
    for (const auto& enemy : allEnermyUnits) mark(*enemy, false);
}

void SDBattleManager::showPotionTarget(bool showDieTarget) {
    markTargets(potionTarget, showDieTarget);
}

void SDBattleManager::hideOptionalTarget() {
    for (const auto& unit : allUnits) mark(*unit, false);
}

void SDBattleManager::showSkillDetail(int skillIndex, int mpConsume) {
    if (skillIndex < 0) return hideSkillDetail();
    uiEffects().showAnimFadeIn(*skillDetailPanel);
    // Reads the hero sheet of the acting fighter, so a window for a real skill index may only be
    // asked for on a knight's turn.
    skillDetailPanel->get<SDSkillDetailController>()->addSkill(
        0, skillIndex, "", mpConsume, *currentActionUnit->_heroController, currentActionUnit->getUnitID());
}

void SDBattleManager::hideSkillDetail() {
    if (skillDetailPanel->activeSelf() && !uiEffects().isHiding(*skillDetailPanel)) {
        uiEffects().hideAnimFadeOut(*skillDetailPanel);
    }
}

void SDBattleManager::potionBtnTapped() {
    if (isWaitingPlayerAction && !game::gameManager().isUsingPotion) {
        auto& potionPanel = panel<HLPotionPanel>();
        potionPanel.show();
        // The pause keeps chooseSkillTarget from taking presses while the panel is open.
        game::gameManager().isGamePaused = true;
        potionPanel.initPotionPanel();
        potionDetail = potionPanel.node().getInChildren<HLPotionDetail>();
    }
    if (settings().isAutoBattle) showMessage(T("AutoBattlePotionHint"));
}

void SDBattleManager::cancelPotion() {
    if (potionDetail) potionDetail->cancelUseBtnTapped();
}

void SDBattleManager::startUsePotion(const std::string& functionName) {
    SDBattleUnit& user = *currentActionUnit;
    const Ref<SDBattleUnit> target = potionTargetUnit;
    // The entries capture locals by reference, so none may be kept beyond this call. A key need
    // not match its method's name: damageSelf runs DamageSelfAndRandomEnemy.
    const std::map<std::string_view, Action> effects{
        {"addHP", [&] { f->addHp(user, *target, param1); }},
        {"addMP", [&] { f->addMp(user, *target, param1); }},
        {"hpRegenPerTurn", [&] { f->hpRegenPerTurn(user, *target, param1, param2); }},
        {"mpRegenPerTurn", [&] { f->mpRegenPerTurn(user, *target, param1, param2); }},
        {"addHpAndMp", [&] { f->addHpAndMp(user, *target, param1, param2); }},
        {"revive", [&] { f->revive(user, *target, param1, param2); }},
        {"poison", [&] { f->poison(user, *target, param1, param2); }},
        {"damage", [&] { f->damage(user, *target, param1); }},
        {"damageAll", [&] { f->damageAll(user, param1); }},
        {"poisonAll", [&] { f->poisonAll(user, param1, param2); }},
        {"addStr", [&] { f->addStr(user, *target, param1, param2); }},
        {"addDef", [&] { f->addDef(user, *target, param1, param2); }},
        {"blind", [&] { f->blind(user, *target, param1, param2); }},
        {"killSelfPoisonAll", [&] { f->killSelfPoisonAll(user, param1, param2); }},
        {"damageSelf", [&] { f->DamageSelfAndRandomEnemy(user, param1, param2); }},
        {"addHPPercentage", [&] { f->hpRegenPercentage(user, *target, param1, param2); }},
    };
    // A revive potion on a living fighter runs addHpAndMp with the same param1 and param2. The
    // name is compared first, so other potions do not read the target here, which matters for
    // those used without one.
    const bool revivesTheLiving = functionName == "revive" && !target->isDead;
    const auto effect = effects.find(revivesTheLiving ? "addHpAndMp" : functionName);
    if (effect != effects.end()) effect->second();
    // Cleared even for an unknown name, or update would come back to choosePotionTarget on a later
    // frame.
    game::gameManager().isUsingPotion = false;
}

}  // namespace game
