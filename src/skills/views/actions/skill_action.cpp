/*
 * Carries one action from the tap on its button to the return of the turn. BtnTapped selects the
 * action and marks who may be aimed at; begin then takes the turn, and a routine such as castSpell
 * plays the cast, the effect and the outcome. endAfter closes that chain by freeing the action and
 * restarting the action bar. isProcessing spans the whole run and keeps a second start out, so a
 * routine that follows begin has to finish through endAfter.
 */
#include "skills/views/actions/skill_action.h"

#include "battle/views/scene/game_controller.h"
#include "frame/rules/game_manager.h"
#include "skills/views/actions/action_support.h"
#include "skills/views/detail/skill_icons.h"
#include "skills/views/models/character_model.h"
#include "ui/box.h"

namespace game {

// Works only after start has found the panel above this node. Code that is handed a performer uses
// battleOf instead, which does not need a panel.
SDBattleManager& SDBasicSkillController::battle() const {
    return *_apController->_battleManager;
}

SDBattleUnit& SDBasicSkillController::actingUnit() const {
    return *battle().currentActionUnit;
}

// A negative skillIndex means no button, which leaves _btn, icon_ and costText_ unset.
void SDBasicSkillController::build(Node& /*root*/) {
    if (skillIndex >= 0) makeButton(skillIndex);
}

void SDBasicSkillController::makeButton(int skillId) {
    skillIndex = skillId;
    const auto face = ui::Box(node()).size(buttonSide);
    icon_ = face.background(skillIcon(skillId));
    _btn = face.tappable([this] { BtnTapped(); });
    // The cost row starts hidden; start reveals it once the price is known to be above zero.
    const auto cost = face.row(0).at(Anchor::BottomRight, {-6, 4}).hidden();
    cost.icon("Icons/mana", 24);
    costText_ = cost.text("mpCost", ui::Style::Small);
}

// Must run after ConsumeMpPerLevel is set, because the price is worked out once here: 3 per level
// for a level 2 knight gives 6. Under any other owner it returns early, and the _heroController
// left unset is what later marks the action as an enemy's.
void SDBasicSkillController::start() {
    _apController = node().getInParents<SDActionPanelController>();
    const Unit* owner = node().getInParents<Unit>();
    if (!owner || !owner->isHero()) return;
    _heroController = owner->_heroController;
    ConsumeMpPerTime = ConsumeMpPerLevel * owner->getUnitLEVEL();
    if (!costText_) return;
    costText_->setText(cat(ConsumeMpPerTime));
    costText_->node().parent()->setActive(ConsumeMpPerTime > 0);
}

void SDBasicSkillController::StartSkill(Unit& performer, Unit& /*target*/) {
    if (isProcessing) return;
    // Remembered now because the floor may differ by the time endAfter passes it to
    // startActionBar.
    currentActionLevel = gameManager().currentLevel;
    performer._apController->hideActionPanel();
    battleOf(performer).isWaitingPlayerAction = false;
}

bool SDBasicSkillController::begin(Unit& performer) {
    // The qualified call runs the base version and not an override, which may itself be the caller
    // of begin. The performer fills the target's place because the base ignores that argument.
    SDBasicSkillController::StartSkill(performer, performer);
    if (isProcessing) return false;
    isUsed = isProcessing = true;
    return true;
}

// Payment follows a successful begin, so a repeated start during a running action costs nothing.
// The MP is not checked here.
bool SDBasicSkillController::beginAndPay(Unit& performer) {
    if (!begin(performer)) return false;
    performer._mpController->consumeMp(ConsumeMpPerTime);
    return true;
}

void SDBasicSkillController::EndSkill() {
    if (!_heroController && _apController) _apController->hideEnemyActionPanel();
}

// EndSkill runs before the pause, but the action stays locked until the pause is over. The flags
// are cleared before the bar restarts, so the next turn finds the action free. The performer may
// leave during the wait, and then the bar is not restarted from here.
Routine SDBasicSkillController::endAfter(Ref<Unit> performer, float pause) {
    EndSkill();
    co_await seconds(pause);
    isProcessing = isUsed = false;
    if (performer) battleOf(*performer).startActionBar(currentActionLevel);
}

bool SDBasicSkillController::isSkillAvailable() {
    return actingUnit()._mpController->CurrentMp >= ConsumeMpPerTime;
}

// A null unit leaves the earlier target in place, so callers must go by the result and not by
// _autoBattleTarget.
bool SDBasicSkillController::aimAt(const Ref<Unit>& unit) {
    if (unit) _autoBattleTarget = unit;
    return static_cast<bool>(unit);
}

bool SDBasicSkillController::noteFallenKnight() {
    return aimAt(firstOf(battle().allHeroUnits, [](const Unit& knight) { return knight.isDead; }));
}

bool SDBasicSkillController::ifMeetProbability(float prob) {
    return world().random().value() < prob;
}

void SDBasicSkillController::setUsable(bool usable) {
    // makeButton sets _btn and icon_ together, so this one test covers both.
    if (!_btn) return;
    _btn->setInteractable(usable);
    icon_->color.a = usable ? 1 : 0.5F;
}

// Needs a current action unit when the owner is a knight. Duel is also barred at a tenth of full
// health or less: with a maximum of 200 it is disabled at 20. The debug switch lifts the MP test
// but not this one.
void SDBasicSkillController::refreshBtnState() {
    if (useOnceTimePerFight) {
        setUsable(!isUsed);
        // An unused action goes on to the tests below, which may still disable it.
        if (isUsed) return;
    }
    if (!_heroController) return;
    const bool affordable = gameManager().DEBUG_NOT_CONSUME_MP || isSkillAvailable();
    const SDHpController& hp = *actingUnit()._hpController;
    const bool wouldBeFatal = skillIndex == SkillId::Duel && hp.CurrentHp <= hp.MaxHp / 10;
    setUsable(affordable && !wouldBeFatal);
}

void SDBasicSkillController::BtnTapped() {
    battle().isCurrSKillOnlyUseForself = isSkillOnlyUseForSelf;
    if (gameManager().isUsingPotion) return;
    _apController->DeactiveAllBtn();
    // Set after the panel-wide reset, so that the reset cannot undo this selection.
    isActived = true;
    _apController->_currentSkill = this;
    _apController->activeSign->setActive(true);
    _apController->activeSign->position = node().position;
    markTargets();
    battle().showSkillDetail(skillIndex, ConsumeMpPerTime);
}

void SDBasicSkillController::markTargets() const {
    // The revive skill is recognised by its node name, which addSkillButton builds from the
    // skill's name. Renaming the node would change who is offered as a target.
    const bool revives = node().name.find("Revive") != std::string::npos;
    if (revives || !isSkillOnlyUseForSelf) {
        battle().showKnightSkillTarget(revives);
        return;
    }
    // Clears the marks left by an earlier selection before the acting unit gets its own.
    forEach(battle().allHeroUnits, [](Unit& knight) { knight.isOptionTarget = false; });
    actingUnit().isOptionTarget = true;
    battle().showKnightSkillTargetSelf();
}

// Repeating this is harmless: rareSkillIcon cuts the path back to its base before adding the
// suffix.
void SDBasicSkillController::initIcon() {
    if (isRareKnight) icon_->setSprite(rareSkillIcon(icon_->sprite()));
}

void SDBasicSkillController::playOnce(Unit& unit, const char* animation) {
    unit.model().changeModelAnim(animation, false);
}

void SDBasicSkillController::returnToIdle(const Ref<Unit>& unit) {
    // Called after waits, by which time the unit may be gone.
    if (unit) unit->model().changeModelAnim(SDConstants::AnimName_IDLE, true);
}

Routine SDBasicSkillController::cast(Ref<Unit> performer) {
    playOnce(*performer, SDConstants::AnimName_CAST);
    SLEffectManager::Instance().playCommonEffectCast(bodyOf(*performer));
    co_await seconds(castLastTime);
}

// The performer must exist when this starts. The scene and the anchor are looked up before the
// first wait, so later steps do not have to go through the units. The target is dereferenced only
// for Place::Target.
Routine SDBasicSkillController::channel(Ref<Unit> performer, Ref<Unit> target, Spell spell) {
    const SDBattleManager& manager = battleOf(*performer);
    const Ref<SDGameController> scene = manager.gameManager;
    const Ref<Unit> subject = spell.place == Place::Performer ? performer : target;
    const Ref<Node> anchor = spell.place == Place::FieldCentre ? manager.skilCastCenterPos : subject->EffectPlayPos;

    co_await cast(performer);
    if (spell.shakesCamera) scene->showSkillCameraEffect();
    // The position is read after the cast, so the effect appears where the anchor is by then. If
    // the anchor has gone, the effect is skipped but its time still passes.
    if (anchor) (SLEffectManager::Instance().*spell.effect)(anchor->worldPosition());
    co_await seconds(effectLastTime);
    if (spell.shakesCamera) scene->hideSkillCameraEffect();
    returnToIdle(performer);
}

// The outcome needs both units, yet the closing steps run without them, so the action is still
// released when one has left. With the default timings, 1 second of effect, 0.4 of linger and no
// end pause follow the cast; End::Full adds 0.1.
Routine SDBasicSkillController::castSpell(Ref<Unit> performer, Ref<Unit> target, Spell spell, Outcome outcome) {
    co_await channel(performer, target, spell);
    if (performer && target) outcome(*performer, *target);
    if (spell.linger > 0) co_await seconds(spell.linger);
    co_await (spell.end == End::Full ? IEWaitForEnd(performer) : IEWaitForShortEnd(performer));
}

// With a critical damage bonus of 50, an amount of 200 becomes 300. The roll stays in
// isCausedCriDmg for hitPhysically, so roll first and hit afterwards.
Number SDBasicSkillController::withCritical(Unit& performer, const Number& amount) {
    isCausedCriDmg = world().random().range(0, 100) < performer.getUnitCRI();
    return isCausedCriDmg ? percentOf(amount, performer.getUnitCRIDmg() + 100) : amount;
}

// A resistance of 30 turns 200 into 140. The critical flag is the one from this action's latest
// roll, and it is passed on before the wound so that it is in place when the damage lands.
Number SDBasicSkillController::hitPhysically(Unit& target, const Number& damage) const {
    Number dealt = percentOf(damage, 100 - target.physReduce);
    target._hpController->isCriDmg = isCausedCriDmg;
    wound(target, dealt);
    target.showPhysReduceAnim(false);
    return dealt;
}

// Static, so it does not see the critical flag; any critical raise must already be in the damage.
// A resistance of 25 turns 200 into 150.
void SDBasicSkillController::hitMagically(Unit& target, const Number& damage) {
    target._hpController->getDamaged(percentOf(damage, 100 - target.magicReduce), true, true);
    target.showMagicReduceAnim();
}

}  // namespace game
