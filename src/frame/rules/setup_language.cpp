/*
 * Settles the language in two passes, `SetupLanguage` at once and `updateLanguage` after a delay.
 * Every choice goes through `choose`, which sets and logs it, so one pass may log several
 * languages and the last one stands.
 */
#include "frame/rules/setup_language.h"

#include "engine/core/log.h"
#include "frame/rules/device.h"
#include "frame/rules/game_manager.h"
#include "online/rules/native_bridge.h"

namespace game {
namespace {

constexpr float secondPassDelay = 1;

Language deviceLanguage() {
    // The native answer "ct" takes precedence; after any other answer the system language decides.
    if (RONativeBridge::Instance().CallNative("systemLanguage", "") == "ct") return Language::TraditionalChinese;
    switch (device().settings.systemLanguage) {
        case platform::SystemLanguage::Chinese:
        case platform::SystemLanguage::ChineseSimplified: return Language::SimplifiedChinese;
        case platform::SystemLanguage::ChineseTraditional: return Language::TraditionalChinese;
        default: return Language::English;
    }
}

}  // namespace

void HLSetupLanguage::SetupLanguage() {
    const SDGameManager& edition = SDGameManager::Instance();
    choose(edition.DEBUG_CN_VERSION ? deviceLanguage() : Language::English);
    if (edition.DEBUG_TEST_TCN) setAsCNT();
    // Comes last so that this flag wins over `DEBUG_TEST_TCN` within this pass.
    if (edition.DEBUG_CN_VERSION_ONLY) setAsCN();
    callAfter(secondPassDelay, updateLanguage);
}

void HLSetupLanguage::updateLanguage() {
    const SDGameManager& edition = SDGameManager::Instance();
    // Keeps the language that is current by now and does not ask the device again.
    choose(edition.DEBUG_CN_VERSION ? currentLanguage() : Language::English);
    if (edition.DEBUG_TEST_TCN) setAsCNT();
}

void HLSetupLanguage::choose(Language language) {
    setLanguage(language);
    logDebug(cat("Current Language:", languageName(language)));
}

}  // namespace game
