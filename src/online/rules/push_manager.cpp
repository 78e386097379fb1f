/*
 * Picks a reminder each time the application is paused and logs it in the player's language. Saved
 * settings remember which steps have been used, so the choice moves on from one pause to the next,
 * even across runs.
 */
#include "online/rules/push_manager.h"

#include "data/rules/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "frame/rules/localization.h"

namespace game {
namespace {

void prepareReminder(const char* titleKey, const char* textKey) {
    logDebug(cat("Dovrel reminder: ", T(titleKey), ": ", T(textKey)));
}

// Testing also marks the field, so each field gives true once and false from then on.
bool isFirstTime(IntField& state) {
    if (state != 0) return false;
    state = 1;
    return true;
}

}  // namespace

void HLPushManager::pushNotiAfter10Min() {
    prepareReminder("NOTI_TITLE_HERO", "NOTI_1");
}

void HLPushManager::pushNotiAfter20Min() {
    prepareReminder("NOTI_TITLE", "NOTI_2");
}

void HLPushManager::pushNotiDaily() {
    prepareReminder("NOTI_TITLE", "NOTI_3");
}

void HLPushManager::clearPush() {
    logDebug("Dovrel reminders cleared");
}

void HLPushManager::onApplicationPause(bool paused) {
    logDebug(paused ? "Dovrel application paused" : "Dovrel application resumed");
    // Returning before the tests leaves the fields unmarked, so the first-time steps are not used
    // up while reminders are off.
    if (!paused || !settings().enablePush) return;
    if (isFirstTime(settings().PushPermission)) pushNotiAfter10Min();
    // The chain marks one field per pause: the 20-minute reminder waits for the second pause, and
    // the daily one comes from the third on.
    if (isFirstTime(settings().PushNoti10)) {
        pushNotiAfter10Min();
    } else if (isFirstTime(settings().PushNoti20)) {
        pushNotiAfter20Min();
    } else {
        pushNotiDaily();
    }
}

void HLPushManager::onApplicationFocus(bool focused) {
    logDebug(focused ? "Dovrel application focused" : "Dovrel application unfocused");
    if (focused) clearPush();
}

}  // namespace game
