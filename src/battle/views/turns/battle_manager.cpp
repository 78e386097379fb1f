// The turns of one floor.

#include "battle/views/turns/battle_manager.h"

#include "battle/rules/floor_draws.h"
#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/action_bar.h"
#include "battle/views/turns/action_panel.h"
#include "battle/views/unit/battle_unit.h"
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "skills/views/actions/skill_action.h"

namespace game {

using SDConstants::ENERMY_TAG;
using SDConstants::HERO_TAG;

namespace {
constexpr float WAIT_FOR_NEXT_UNIT_TIME = 0.1F;
}

void SDBattleManager::BattleInit() {
    // Steps left from an earlier floor would otherwise hand out turns among the new fighters.
    cancelTurnSteps();
    game::gameManager().isGaming = true;
    isWaitingPlayerAction = false;
    allUnits = allHeroUnits = allEnermyUnits = remainingHeroUnits = remainingEnermyUnits = {};
    for (const char* side : {HERO_TAG, ENERMY_TAG}) {
        for (const Node* fighter : world().findAllByTag(side)) {
            if (auto* unit = fighter->get<SDBattleUnit>()) enlist(*unit);
        }
    }
    // The order must be settled before the bar is built, as the bar gives out its speeds by place
    // in this list.
    ListUnitActionOrder();
    actionBarManager->ActionInit(allUnits);
    gameManager->checkHeroesStatus();
}

void SDBattleManager::enlist(SDBattleUnit& unit) {
    unit._battleManager = this;
    allUnits.emplace_back(unit);
    (unit.isHero() ? allHeroUnits : allEnermyUnits).emplace_back(unit);
    // The dead are kept in the full lists, and so in the turn order, but not among those who can
    // be targeted or who keep the battle going.
    if (!unit.isDead) (unit.isHero() ? remainingHeroUnits : remainingEnermyUnits).emplace_back(unit);
}

// Not a standard sort: this one decides the order of fighters who are equally fast.
void SDBattleManager::ListUnitActionOrder() {
    const int count = static_cast<int>(allUnits.size());
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            // Fastest first. Equals are not swapped with each other, yet a faster fighter can
            // reorder them: A 5, B 5, C 9 becomes C, B, A, because C trades places with A.
            if (allUnits[i]->getUnitSpeed() < allUnits[j]->getUnitSpeed()) swapTwoUnit(i, j);
        }
    }
}

void SDBattleManager::swapTwoUnit(int i, int j) {
    std::swap(allUnits.at(i), allUnits.at(j));
}

StepHandle SDBattleManager::startTurnStep(Routine step) {
    // Finished steps are dropped here, so the list does not grow with each turn.
    std::erase_if(turnSteps, [](const StepHandle& earlier) { return !earlier.running(); });
    return turnSteps.emplace_back(startRoutine(std::move(step)));
}

void SDBattleManager::cancelTurnSteps() {
    // The list is emptied before the steps are stopped, so the loop runs over its own copy.
    for (const StepHandle& step : std::exchange(turnSteps, {})) step.stop();
}

// The bar keeps the returned handle and hands out no further turn to that icon while the step is
// running.
StepHandle SDBattleManager::showNextActionUnit() {
    return startTurnStep(IEShowNextActionUnit());
}

Routine SDBattleManager::IEShowNextActionUnit() {
    co_await seconds(2 * WAIT_FOR_NEXT_UNIT_TIME);
    NextActionUnit();
}

void SDBattleManager::startActionBar(int currentActionLevel) {
    startTurnStep(IEStartActionBar(currentActionLevel));
}

Routine SDBattleManager::IEStartActionBar(int currentActionLevel) {
    co_await seconds(WAIT_FOR_NEXT_UNIT_TIME);
    // The floor may have changed during the wait; a request from the old one must not start the
    // new floor's bar.
    if (game::gameManager().currentLevel != currentActionLevel) co_return;
    logDebug(cat("startActionBar ", currentActionLevel));
    if (currentActionUnit) currentActionUnit->actionSign->setActive(false);
    // Done before the icons move again, so that those who died or fell asleep in the last turn
    // show it.
    actionBarManager->refreshAllUnitStates();
    actionBarManager->startAction();
}

void SDBattleManager::NextActionUnit() {
    // Once either side has nobody left, no further turn begins.
    while (!remainingEnermyUnits.empty() && !remainingHeroUnits.empty()) {
        if (currentActionUnit) currentActionUnit->actionSign->setActive(false);
        currentActionUnit = allUnits.front();
        // The fighter goes to the back of the queue as its turn is taken: A, B, C becomes B, C, A.
        // The dead rotate too, which keeps the order of the others intact.
        std::ranges::rotate(allUnits, allUnits.begin() + 1);
        SDBattleUnit& unit = *currentActionUnit;
        if (unit.isDead) continue;

        // Read before the states are checked, since that may end the sleep: a fighter who wakes
        // now still loses this turn.
        const bool sleepsThrough = unit.isAsleep();
        unit.checkStates();
        unit.checkHpRegenStates();
        unit.checkMpRegenStates();
        if (!sleepsThrough) return beginTurn();
        // Normally one step serves one sleeper, and the bar asks again when the next icon arrives.
        // In speed mode the loop goes straight on to the next fighter.
        if (!game::gameManager().enableSpeedMode) return;
    }
}

void SDBattleManager::beginTurn() {
    currentActionUnit->actionSign->setActive(true);
    currentActionPanel = currentActionUnit->_apController;
    // Must come before showActionPanel, which reads the tag to tell an enemy's turn from a
    // knight's.
    checkCurrentUnitTag();
    if (!currentActionUnit->isHero()) {
        // Selects the enemy's skill, which the two calls after it depend on.
        currentActionPanel->showActionPanel();
        chooseRandomHeroToAttack();
        HandleAction();
    } else if (settings().isAutoBattle) {
        actAutomatically();
    } else {
        currentActionPanel->showActionPanel();
        potionButton->setActive(true);
        cancelButton->setActive(false);
        // Nothing more happens here: the turn now waits for the player's choice.
        isWaitingPlayerAction = true;
    }
}

void SDBattleManager::checkCurrentUnitTag() {
    currentActionUnitTag = currentActionUnit->isHero() ? HERO_TAG : ENERMY_TAG;
}

void SDBattleManager::actAutomatically() {
    // The target depends on the skill, so the skill is chosen first.
    currentActionPanel->chooseASkillFromSkillGroup();
    chooseAutoBattleTarget();
    HandleAction();
}

void SDBattleManager::chooseAutoBattleTarget() {
    currentSkill = currentActionPanel->_currentSkill;
    if (currentSkill->TargetTag == HERO_TAG) {
        targetUnitTag = HERO_TAG;
        const Ref<SDBattleUnit> wanted = currentSkill->_autoBattleTarget;
        // A skill for the knights' own side may name whom it wants; failing that, a living knight
        // is drawn at random.
        targetUnit = wanted ? wanted : battle::drawFrom(remainingHeroUnits);
    } else {
        targetUnitTag = ENERMY_TAG;
        targetUnit = remainingEnermyUnits.front();
    }
}

void SDBattleManager::chooseRandomHeroToAttack() {
    currentSkill = currentActionPanel->_currentSkill;
    targetUnitTag = HERO_TAG;
    targetUnit = battle::drawFrom(remainingHeroUnits);
    const auto taunter = std::ranges::find_if(remainingHeroUnits, [](const auto& knight) {
        return knight->_currentTauntState == SDConstants::TauntType::Taunt;
    });
    // A taunting knight overrides the draw. With several, the first in the list is taken.
    if (taunter != remainingHeroUnits.end()) targetUnit = *taunter;
}

void SDBattleManager::HandleAction() {
    // A skill does not start on a target from the side it is not meant for.
    if (targetUnitTag != currentSkill->TargetTag) return;
    hideOptionalTarget();
    currentSkill->StartSkill(*currentActionUnit, *targetUnit);
}

}  // namespace game
