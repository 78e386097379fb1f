/*
 * Keeps a fighter's MP between refreshes, and shows it on a bar and as floating gains. Spending,
 * gaining and refilling all pass through setMp, which caps the value and redraws. Enemies have the
 * same MP but no bar, so drawing is skipped for them.
 */
#include "battle/views/unit/mp_controller.h"

#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/gauge.h"
#include "frame/rules/game_manager.h"

namespace game {

namespace {
constexpr float fillDelay = 0.5F;
}

void SDMpController::refreshState() {
    startRoutine(IERefreshState());
}

Routine SDMpController::IERefreshState() {
    co_await seconds(fillDelay);
    // The maximum must be stored first, because setMp caps at it.
    MpMaxValue = _battleUnit->getUnitMP();
    setMp(MpMaxValue);
}

void SDMpController::consumeMp(int mpVal) {
    if (!gameManager().DEBUG_NOT_CONSUME_MP) setMp(CurrentMp - mpVal);
}

// The floating number tells the amount offered, not the amount gained: at 45 of 50, adding 10
// leaves 50 and shows +10.
void SDMpController::addMp(const Number& mpVal) {
    setMp(CurrentMp + mpVal);
    showAddMpAnimation(mpVal);
}

void SDMpController::setMp(const Number& val) {
    CurrentMp = std::min(val, MpMaxValue);
    checkMpFull();
}

void SDMpController::checkMpFull() {
    // Null for an enemy, whose build ends before the bar is created.
    if (mpText) mpText->setText(CurrentMp.ToString());
    refreshMpProgressBar();
}

void SDMpController::refreshMpProgressBar() {
    if (foreImage) foreImage->show(Number::ModTwoNumber(CurrentMp, MpMaxValue));
}

void SDMpController::showAddMpAnimation(const Number& mpVal) {
    startRoutine(IEShowAddMpAnimation(mpVal));
}

Routine SDMpController::IEShowAddMpAnimation(Number mpVal) {
    addMpText->setText("+" + mpVal.ToString());
    co_await floatText(addMpText);
}

void SDMpController::build(Node& root) {
    _battleUnit = root.getInParents<SDBattleUnit>();
    _charcterType = _battleUnit->_battleUnitType;
    addMpText = addFloatingText(root, "addMpText", {0, -10}, 36);
    addMpText->color = SDConstants::color_blue_dark;
    addMpText->editStyle().outlineColor = ui::colors::cream;
    if (_charcterType == SDConstants::CharacterType::Enemy) return;

    foreImage = addGauge(*statusGroup, "mpBar", ui::Tone::Info, 16);
    mpText = ui::Box(*foreImage->node().parent()).text("mpText", ui::Style::Small).fontSize(15);
}

}  // namespace game
