/*
 * Races an icon for each fighter along a rail and asks the battle manager for a turn when one
 * arrives. ActionInit builds the icons in the manager's turn order, update moves them, and arrive
 * stops the bar if the fighter can act. The bar then stands still until startAction sends the icon
 * back and lets the others run on. isActed keeps an icon from running twice in a cycle; speed mode
 * clears it as soon as the icon returns to the start.
 */
#include "battle/views/turns/action_bar.h"

#include "battle/views/unit/battle_unit.h"
#include "frame/rules/game_manager.h"
#include "knights/rules/base_stats.h"
#include "knights/rules/roster.h"
#include "skills/views/models/character_model.h"
#include "skills/views/models/character_model_controller.h"
#include "ui/kit.h"

namespace game {

namespace {

// Indexed by place in the turn order, not by the fighter's own speed. The first icon covers the
// track in 24 / (100 * 0.5) = 0.48 seconds, the eleventh in 0.96. A twelfth fighter would make
// `at` throw.
constexpr std::array speedLevels{100, 90, 85, 83, 80, 75, 70, 65, 60, 55, 50};
/// World units a second, for each point of speed.
constexpr float actionBarMoveSpeed = 0.5F;
/// In world units. It is drawn much shorter: at its true size the eye could not follow the icons.
constexpr float trackLength = 24;

// On the canvas, from the bar's middle. Knights run above the rail and enemies below it.
constexpr Vec2 startPosTop{-290, 20};
constexpr Vec2 startPosBottom{-290, -22};
constexpr float endPosX = 250;
constexpr float iconSide = 58;

constexpr float portraitScale = 0.3F;
constexpr float bossPortraitScale = 0.15F;

}  // namespace

SDActionUnit::SDActionUnit(SDBattleUnit& unit, float speed)
    : _battleUnit(unit), speed(speed), isEnemy(!unit.isHero()) {}

bool SDActionUnit::isDead() const {
    return !_battleUnit || _battleUnit->isDead;
}

void SDActionUnit::refreshState() {
    setActive(!isDead());
    // The unit may be gone altogether, so nothing below may touch it.
    if (isDead()) return;
    stateBgImage->node().grey = _battleUnit->isAsleep();
    sleepMark->setActive(_battleUnit->isAsleep());
}

SDConstants::CharacterAnimType SDActionUnit::portraitAnimType() const {
    if (isEnemy) return SDConstants::CharacterAnimType::Enemy;
    return animTypeOf(careerOf(SDDataManager::getHeroIdByHashCode(_battleUnit->unitHashcode)));
}

void SDActionUnit::build(Node& root) {
    const ui::Box icon = ui::Box(root).size(iconSide).order(static_cast<int>(speed));
    stateBgImage = icon.image("stateBgImage", isEnemy ? "Hud/turnToken/1" : "Hud/turnToken/0").fill();
    // Open at the top, so that hats and horns stand out of the token.
    const ui::Box frame = icon.group().fill({0, -30, 0, 9}).clipped();
    const auto headImage = frame.add<CharacterModelController>("headImage").size(0).scaled(0.66F);
    if (isEnemy) {
        const float scale = _battleUnit->isBoss ? bossPortraitScale : portraitScale;
        headImage.at(Anchor::Bottom)
            ->initCharacterModelById(_battleUnit->unitId, SDConstants::CharacterAnimType::Enemy, scale, true);
    } else {
        headImage.at(Anchor::Bottom, {0, -19})
            ->initCharacterModel(_battleUnit->unitHashcode, portraitAnimType(), portraitScale);
    }
    // The portrait is a still picture, so the model's animation is halted. Not every model need
    // have an armature.
    if (const auto armature = headImage->_currentCharacterModel->_armatureComp) armature->stop();
    sleepMark = icon.icon("Hud/sleepMark", 30).centredOn(Anchor::TopRight, {-6, -6}).hidden();
}

void SDActionBarManager::ActionInit(const BattleUnits& units) {
    ActionUnitParent->destroyChildren();
    allActionUnit.clear();
    _currentActionUnit = nullptr;
    for (const auto& unit : units) {
        // The size before the icon is added is its place: 0 for the first, which gets speed 100.
        const auto speed = static_cast<float>(speedLevels.at(allActionUnit.size()));
        SDActionUnit& icon = ActionUnitParent->addChild("icon").add<SDActionUnit>(*unit, speed);
        allActionUnit.emplace_back(icon);
        place(icon, 0);
        icon.refreshState();
    }
    isWaitingAction = false;
}

void SDActionBarManager::startAction() {
    // Must come before the bar is released: an icon left at the end with isActed already cleared
    // would arrive again at once.
    resetLastActionUnit();
    isWaitingAction = false;
}

void SDActionBarManager::refreshAllUnitStates() {
    for (const auto& icon : allActionUnit) icon->refreshState();
}

void SDActionBarManager::update() {
    if (gameManager().isGamePaused) return;
    for (const auto& icon : allActionUnit) {
        // Checked for each icon, because arrive can stop the bar in the middle of this loop.
        if (isWaitingAction) return;
        if (icon->isActed) continue;
        place(*icon, icon->travelled + world().time().delta * actionBarMoveSpeed * icon->speed);
        if (icon->travelled < trackLength) continue;
        // Its last turn may be about to wake the fighter, and the bar must know before it hands out another.
        if (icon->turn.running()) return;
        arrive(*icon);
    }
}

void SDActionBarManager::arrive(SDActionUnit& icon) {
    // Read before the turn is requested. A sleeper still gets a turn step, so that its states are
    // counted down, but it does not stop the bar. A dead fighter's icon just goes back to the
    // start.
    const bool takesTurn = !icon.isDead() && !icon._battleUnit->isAsleep();
    // Set before the reset below, which clears it again in speed mode.
    icon.isActed = true;
    if (!icon.isDead()) icon.turn = _battleManager->showNextActionUnit();
    if (takesTurn) {
        isWaitingAction = true;
        _currentActionUnit = icon;
    } else {
        resetActionUnitPos(icon);
    }
    // The last icon is the slowest, so its arrival closes the cycle and frees the others to run
    // again. In speed mode a last fighter who takes its turn skips this, as icons are then freed
    // one by one.
    const bool endsCycle = &icon == allActionUnit.back().get();
    if (endsCycle && !(takesTurn && gameManager().enableSpeedMode)) resetAction();
}

void SDActionBarManager::place(SDActionUnit& icon, float travelled) {
    icon.travelled = std::min(travelled, trackLength);
    const Vec2 start = icon.isEnemy ? startPosBottom : startPosTop;
    // Maps the track to the canvas in a straight line: 12 of 24 units puts the icon at x = -20,
    // midway between -290 and 250.
    icon.node().position = {mix(start.x, endPosX, icon.travelled / trackLength), start.y};
}

void SDActionBarManager::resetAction() {
    for (const auto& icon : allActionUnit) icon->isActed = false;
}

void SDActionBarManager::resetLastActionUnit() {
    // place caps the distance at trackLength, so this holds exactly when the icon stands at the
    // end. One already sent back is left alone.
    if (_currentActionUnit && _currentActionUnit->travelled >= trackLength) resetActionUnitPos(*_currentActionUnit);
}

void SDActionBarManager::resetActionUnitPos(SDActionUnit& unit) {
    place(unit, 0);
    if (gameManager().enableSpeedMode) unit.isActed = false;
}

void SDActionBarManager::build(Node& root) {
    _battleManager = root.getInParents<SDBattleManager>();
    const ui::Box bar = ui::Box(root).size(640, 112);
    bar.image("rail", "Kit/bar/track").size(610, 18).offset({-10, 0})->borderScale = 0.55F;
    bar.icon("Icons/battle", 66).offset({endPosX + 62, 0});
    ActionUnitParent = bar.group("icons");
}

}  // namespace game
