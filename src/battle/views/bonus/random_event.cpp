/*
 * Runs the event between floors, from the choice of a door to its outcome. InitEvent shows the
 * doors; openDoor hides them and draws a blessing or a curse, which runs as a routine that
 * announces itself, waits, changes the knights or the run, waits again and closes the layer.
 * isProcessing is shared by the doors, the continue button and the auto battle timer, so only the
 * first of them acts. build must come before InitEvent, which uses the nodes it creates.
 */
#include "battle/views/bonus/random_event.h"

#include "battle/views/scene/game_controller.h"
#include "battle/views/turns/battle_manager.h"
#include "battle/views/unit/battle_unit.h"
#include "battle/views/unit/gold_controller.h"
#include "battle/views/unit/hp_controller.h"
#include "data/rules/data_manager.h"
#include "frame/rules/game_manager.h"
#include "skills/views/effects/effect_manager.h"

namespace game {

namespace {

constexpr float skillLastTime = 1;
constexpr float autoOpenDelay = 3;
constexpr int goldBonus = 100;
constexpr int skippedFloors = 5;
constexpr int sleepTurns = 1;
constexpr int poisonTurns = 5;

// Returned by value, so a loop over it is not disturbed if the battle manager's own list changes.
// The routines ask again after a wait instead of keeping an old list.
BattleUnits livingKnights() {
    return SDGameController::Instance()->_battleManager->remainingHeroUnits;
}

// Takes the effect as a pointer to member, so one loop serves healing, sleep and poison.
void playOnKnights(void (SLEffectManager::*effect)(Vec2) const) {
    for (const auto& knight : livingKnights()) {
        (SLEffectManager::Instance().*effect)(knight->EffectPlayPos->worldPosition());
    }
}

/// A curse passes over those who sleep, and misses the immune.
void curseKnights(void (*curse)(SDBattleUnit&)) {
    for (const auto& knight : livingKnights()) {
        // Tested before sleep, so an immune knight gets the hit of 0 damage even when asleep.
        if (knight->immuneNegtiveEffect) {
            // Sleepers fall through both branches: they are not poisoned, and a longer sleep is
            // not cut down to one turn.
            knight->_hpController->getDamaged(0, false, true);
        } else if (!knight->isAsleep()) {
            curse(*knight);
        }
    }
}

}  // namespace

void SDRandomEvent::InitEvent() {
    isProcessing = false;
    outcome->setActive(false);
    eventSelectPanel->setActive(true);
    cancelCalls();
    // Auto battle opens a door and never walks on by itself.
    if (settings().isAutoBattle) callAfter(autoOpenDelay, [this] { openDoor(); });
}

// Both doors lead here and the outcome is drawn only now, so the choice of door makes no
// difference.
void SDRandomEvent::openDoor() {
    if (std::exchange(isProcessing, true)) return;
    eventSelectPanel->setActive(false);
    // This setting skips the even draw, leaving only the three blessings.
    if (gameManager().alwaysGoodEvent) return chooseAGoodEvent();
    getARandomEvent();
}

void SDRandomEvent::contineBtnTapeed() {
    // Once a door is open this does nothing, so the layer cannot be closed under a running event.
    if (!std::exchange(isProcessing, true)) closeEventLayer();
}

void SDRandomEvent::getARandomEvent() {
    // The range yields 0 or 1. Each of the three blessings thus has a chance of 1/2 * 1/3 = 1/6,
    // and each of the two curses 1/4.
    if (world().random().range(0, 2) == 1) return chooseAGoodEvent();
    chooseABadEvent();
}

void SDRandomEvent::chooseAGoodEvent() {
    // Drawn once and kept, so exactly one of the tests below holds. A new draw in each could start
    // several events or none.
    const int event = world().random().range(0, 3);
    if (event == 0) recoverAllStatus();
    if (event == 1) getGoldBonus();
    if (event == 2) skipFiveLevels();
}

void SDRandomEvent::chooseABadEvent() {
    if (world().random().range(0, 2) == 0) return allHeroSleep();
    allHeroPoison();
}

/// A curse has no picture.
void SDRandomEvent::announce(std::string_view key, Sprite picture) {
    eventBg->setSprite(picture);
    // An empty sprite counts as false: it hides the image and, below, turns the text to the
    // warning colour.
    eventBg->setActive(static_cast<bool>(picture));
    eventText->setText(T(key));
    eventText->color = picture ? ui::colors::cream : ui::colors::brightBad;
    outcome->setActive(true);
    // The scale is left at 1 by the last event, so it must return to 0 for the message to pop up
    // again.
    outcome->setScale(0);
    scaleTo(*outcome, 1, 0.3F).ease(Ease::OutBack);
}

Routine SDRandomEvent::IERecoverAllStatus() {
    announce("EventSpring", "Sprites/EventImage/goodEvent1");
    playOnKnights(&SLEffectManager::playCommonEffectHeal);
    co_await seconds(skillLastTime);
    // The effect has played for a second before the knights are healed and their states lifted.
    for (const auto& knight : livingKnights()) {
        knight->_hpController->recoverHp();
        knight->PurifyStates();
    }
    co_await seconds(skillLastTime);
    closeEventLayer();
}

Routine SDRandomEvent::IEGetGoldBonus() {
    announce("EventGold", "Sprites/EventImage/goodEvent2");
    goldController->showGold(goldBonus);
    co_await seconds(skillLastTime);
    // The gold display is built once and used for every event, so it is put away before the layer
    // closes.
    goldController->hideGold();
    closeEventLayer();
}

Routine SDRandomEvent::IESkipFiveLevels() {
    announce("EventStairs", "Sprites/EventImage/goodEvent3");
    co_await seconds(skillLastTime);
    // The run's floor moves here, halfway through the message. From floor 15 it goes to 20, the
    // boss floor itself, which is why the doors come only early in a block.
    gameManager().currentLevel += skippedFloors;
    co_await seconds(skillLastTime);
    closeEventLayer();
}

Routine SDRandomEvent::IEAllHeroSleep() {
    announce("EventSleep", {});
    playOnKnights(&SLEffectManager::playCommonEffectSleep);
    co_await seconds(skillLastTime);
    // The lambda captures nothing, which lets it convert to the plain function pointer that
    // curseKnights takes.
    curseKnights([](SDBattleUnit& knight) {
        knight._currentSleepState = SDConstants::SleepType::Sleep;
        knight.sleepStateLastTimes = sleepTurns;
        // Called after the state and its turns are set, so that what is shown can draw on both.
        knight.showSleepState();
    });
    co_await seconds(skillLastTime);
    closeEventLayer();
}

Routine SDRandomEvent::IEAllHeroPoison() {
    announce("EventPoison", {});
    playOnKnights(&SLEffectManager::playCommonEffectPoison);
    co_await seconds(skillLastTime);
    curseKnights([](SDBattleUnit& knight) {
        knight._currentHealthState = SDConstants::HealthType::Poisoning;
        // Poison lasts five turns, against one for sleep.
        knight.healthStateLastTimes = poisonTurns;
        knight.showUnhealthState();
    });
    co_await seconds(skillLastTime);
    closeEventLayer();
}

void SDRandomEvent::closeEventLayer() {
    SDGameController::Instance()->hideEventLayer();
}

void SDRandomEvent::build(Node& root) {
    const ui::Box choice = ui::Box(root).solid().group("eventSelectPanel").fill().into(eventSelectPanel);
    ui::backdrop(choice.node());
    const ui::Box heading = choice.column().align(Align::Centre).offset({0, 330});
    heading.stack().on(Surface::Banner).padding({54, 12}).label("EventTitle", Style::Title);
    heading.label("EventHint", Style::Light).width(600);
    choice.imageButton("leftDoorBtn", "Battle/eventDoorLeft", [this] { leftDoorBtnTapped(); }).offset({-150, 20});
    choice.imageButton("rightDoorBtn", "Battle/eventDoorRight", [this] { rightDoorBtnTapped(); }).offset({150, 20});
    // Belongs to the choice panel, so it vanishes with the doors as soon as one is opened.
    choice.button("continueBtn", "EventWalkOn", Tone::Plain, [this] { contineBtnTapeed(); })
        .minWidth(280)
        .offset({0, -250});

    // Between the top row of knights and the turn bar, where a column would cover one or the other: the picture, and
    // the message beside it.
    const ui::Box news = ui::Box(root).row(12).align(Align::Centre).offset({0, 255}).into(outcome);
    const auto picture = news.image("eventBg").size(120).into(eventBg);
    goldController = picture.box().add<SDGoldController>("gold").scaled(1.5F);
    eventText =
        news.stack().on(Surface::Shade).padding({24, 12}).text("eventText", Style::Light).fontSize(24).maxWidth(500);
}

}  // namespace game
