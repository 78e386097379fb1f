#pragma once

#include "engine/scene/component.h"
#include "frame/rules/localization.h"

namespace game {

/// Chooses the language from the edition and the device when it wakes, and confirms it a second later.
/// The first scene carries it. Nothing is stored: every launch chooses anew.
class HLSetupLanguage : public Component {
public:
    void awake() override { SetupLanguage(); }

    void SetupLanguage();
    static void updateLanguage();

    static void setAsCN() { choose(Language::SimplifiedChinese); }
    static void setAsCNT() { choose(Language::TraditionalChinese); }
    static void setAsEN() { choose(Language::English); }

private:
    static void choose(Language language);
};

}  // namespace game
