// A fighter's timed states: their marks, and how they run out.

#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/hp_controller.h"
#include "battle/views/unit/mp_controller.h"
#include "frame/rules/localization.h"
#include "ui/kit.h"

namespace game {

using namespace SDConstants;

namespace {

/// Characters that texts draw as icons.
namespace glyphs {
// Each glyph must be unique, as a state finds its mark in the status line by this text alone.
constexpr std::string_view defense = "③";
constexpr std::string_view sleep = "④";
constexpr std::string_view poison = "⑤";
constexpr std::string_view rage = "⑥";
constexpr std::string_view hide = "⑦";
constexpr std::string_view hpRegen = "⑧";
constexpr std::string_view mpRegen = "⑨";
constexpr std::string_view blind = "ぁ";
}  // namespace glyphs

constexpr float statusFadeTime = 0.2F;
// From this level on a knight has the light behind it.
constexpr int starsOfRadiance = 5;

/// Counts one turn down. True when it was the last.
bool runsOut(int& turnsLeft) {
    // 2 becomes 1 and gives false, 1 becomes 0 and gives true. At 0 it stays there and gives
    // false, so a state that has ended isn't ended again each turn.
    return turnsLeft > 0 && --turnsLeft == 0;
}

}  // namespace

void SDBattleUnit::showGlyph(std::string_view glyph) {
    const std::string& line = actionUnitStatusText->text();
    // A state that is renewed keeps its one glyph. New ones go to the end, so the line shows them
    // in the order they came.
    if (line.find(glyph) == std::string::npos) actionUnitStatusText->setText(cat(line, glyph));
}

void SDBattleUnit::hideGlyph(std::string_view glyph) {
    std::string line = actionUnitStatusText->text();
    if (const std::size_t at = line.find(glyph); at != std::string::npos) {
        // The size is in bytes and covers the whole glyph, which takes several. Erasing fewer
        // would leave broken text.
        actionUnitStatusText->setText(line.erase(at, glyph.size()));
    }
}

// Each call takes one turn off every running state, so a second call in the same turn would
// shorten them all.
void SDBattleUnit::checkStates() {
    checkSleepState();
    checkHealthState();
    checkDefenseState();
    checkBlindState();
    checkRageState();
    checkTauntState();
    checkHpAddState();
    checkHideState();
    checkMpAddState();
}

void SDBattleUnit::checkHpRegenStates() {
    // No regeneration means no call, not an addition of 0.
    if (const Number regen = getUnitHPRegenPerTurn(); regen != 0) _hpController->addHp(regen);
}

void SDBattleUnit::checkMpRegenStates() {
    if (const Number regen = getUnitMPRegenPerTurn(); regen != 0) _mpController->addMp(regen);
}

// Cures poison and sleep and leaves the other states alone. The counts go to 0 as well as the
// marks, so that the turn check has nothing left to end.
void SDBattleUnit::PurifyStates() {
    healthStateLastTimes = 0;
    hideUnhealthState();
    poisonDamagePerTurn = 0;
    sleepStateLastTimes = 0;
    hideSleepState();
}

// Sleep

void SDBattleUnit::showSleepState() {
    unit_sleep->setActive(true);
    sleepCountText->setText(cat(sleepStateLastTimes));
    showGlyph(glyphs::sleep);
}

// Like the other hiding methods, this ends the state itself and not just its mark, but leaves the
// count of turns to the caller.
void SDBattleUnit::hideSleepState() {
    unit_sleep->setActive(false);
    hideGlyph(glyphs::sleep);
    _currentSleepState = SleepType::None;
}

void SDBattleUnit::checkSleepState() {
    // The count is also drawn on the mark, so an awake fighter is left out before the text is
    // written.
    if (sleepStateLastTimes < 1) return;
    if (runsOut(sleepStateLastTimes)) hideSleepState();
    sleepCountText->setText(cat(T("SleepTimesLeft"), sleepStateLastTimes));
}

// Poison

void SDBattleUnit::showUnhealthState() {
    // Poisoning is the one health state with a glyph.
    if (_currentHealthState == HealthType::Poisoning) showGlyph(glyphs::poison);
}

void SDBattleUnit::hideUnhealthState() {
    hideGlyph(glyphs::poison);
    _currentHealthState = HealthType::Normal;
}

void SDBattleUnit::checkHealthState() {
    if (!runsOut(healthStateLastTimes)) return;
    hideUnhealthState();
    // The damage is kept apart from the state, so it has to be cleared with it.
    poisonDamagePerTurn = 0;
}

// Defence

void SDBattleUnit::showShield() {
    unit_shield->setActive(true);
    showGlyph(glyphs::defense);
}

void SDBattleUnit::hideShield() {
    unit_shield->setActive(false);
    hideGlyph(glyphs::defense);
    _currentDefenseState = DefenseType::None;
}

void SDBattleUnit::checkDefenseState() {
    if (!runsOut(defenseStateLastTimes)) return;
    hideShield();
    // Whatever the defence was changed to meanwhile, it goes back to the stored original.
    setUnitDEF(originalDEF);
}

// Blindness

void SDBattleUnit::showBlindState() {
    if (_currentBlindState == BlindType::Blind) showGlyph(glyphs::blind);
}

void SDBattleUnit::hideBlindState() {
    hideGlyph(glyphs::blind);
    _currentBlindState = BlindType::None;
}

void SDBattleUnit::checkBlindState() {
    if (!runsOut(blindStateLastTimes)) return;
    hideBlindState();
    // Cleared along with the state, as hideBlindState resets only the glyph and the type.
    blindDegree = 0;
}

// Rage

void SDBattleUnit::showRageState() {
    showGlyph(glyphs::rage);
}

void SDBattleUnit::hideRageState() {
    hideGlyph(glyphs::rage);
    _currentRageState = RageType::None;
}

void SDBattleUnit::checkRageState() {
    if (!runsOut(rageStateLastTimes)) return;
    hideRageState();
    // Rage ends for both kinds of damage, so both originals are put back.
    setUnitSTR(originalSTR);
    setUnitMGDamage(originalMgDamage);
}

// Taunt

void SDBattleUnit::showTauntState() {
    unit_taunt->setActive(true);
    // The sparks are started by hand each time the mark is shown. Taunt has no glyph in the status
    // line.
    unit_taunt->get<ParticleSystem>()->play();
}

void SDBattleUnit::hideTauntState() {
    unit_taunt->setActive(false);
    _currentTauntState = TauntType::None;
}

void SDBattleUnit::checkTauntState() {
    if (runsOut(tauntStateLastTimes)) hideTauntState();
}

// Regeneration

void SDBattleUnit::showHpAddState() {
    showGlyph(glyphs::hpRegen);
}

void SDBattleUnit::hideHpAddState() {
    hideGlyph(glyphs::hpRegen);
    _currentHpAddState = HpAddType::None;
}

void SDBattleUnit::checkHpAddState() {
    if (!runsOut(hpAddStateLastTimes)) return;
    hideHpAddState();
    // Back to the fighter's stored original, not to zero.
    setUnitHpRegen(originalHpRegen);
}

void SDBattleUnit::showMpAddState() {
    showGlyph(glyphs::mpRegen);
}

void SDBattleUnit::hideMpAddState() {
    hideGlyph(glyphs::mpRegen);
    _currentMpAddState = MpAddType::None;
}

void SDBattleUnit::checkMpAddState() {
    if (!runsOut(mpAddStateLastTimes)) return;
    hideMpAddState();
    setUnitMpRegen(0);
}

// Hiding

void SDBattleUnit::showHideState() {
    showGlyph(glyphs::hide);
}

void SDBattleUnit::hideHideState() {
    hideGlyph(glyphs::hide);
    _currentHideState = HideType::None;
    // Cleared here rather than in the turn check, so a fighter whose states are all hidden at
    // death can be seen again too.
    isInvisibleToEnemy = false;
}

void SDBattleUnit::checkHideState() {
    if (runsOut(hideStateLastTimes)) hideHideState();
}

// The other marks

void SDBattleUnit::showDead() {
    // Only knights have a death mark; for enemies this does nothing.
    if (!unit_die) return;
    unit_die->setActive(true);
    // Starts invisible and waits 0.4 s, so the fall is seen before the mark.
    unit_die->alpha = 0;
    fadeTo(*unit_die, 1, statusFadeTime).delay(0.4F);
}

void SDBattleUnit::hideDead() {
    if (unit_die) unit_die->setActive(false);
}

// Taunt isn't among these: hideStatusAndShadow ends it, and a death calls both.
void SDBattleUnit::hideAllState() {
    hideDead();
    hideShield();
    hideUnhealthState();
    hideRageState();
    hideHpAddState();
    hideMpAddState();
    hideHideState();
    hideSleepState();
}

void SDBattleUnit::showStatusAndShadow() {
    // The shadow's fade-out starts late. If the fighter rises before it is done, it would take the
    // shadow away again.
    killTweens(*shadowImg);
    fadeTo(*statusPanel, 1, statusFadeTime);
    fadeTo(*shadowImg, 1, statusFadeTime);
    // Enemies have no light, hence the test.
    if (lightBg) lightBg->setActive(getUnitLEVEL() >= starsOfRadiance);
}

void SDBattleUnit::hideStatusAndShadow() {
    // Empties the whole line at once, whatever glyphs are still in it.
    actionUnitStatusText->setText("");
    fadeTo(*statusPanel, 0, statusFadeTime);
    // The shadow outlasts the panel, staying under the body until 0.6 s have passed and gone after
    // 0.9 s.
    fadeTo(*shadowImg, 0, 0.3F).delay(0.6F);
    if (lightBg) lightBg->setActive(false);
    hideTauntState();
}

void SDBattleUnit::setOptionSignState() {
    optionSign->setActive(isOptionTarget);
}

}  // namespace game
