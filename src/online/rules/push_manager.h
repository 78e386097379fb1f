#pragma once

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// Chooses the reminder that is due when the player leaves. The reminders are only logged: nothing delivers them.
class HLPushManager : public Component {
public:
    static void pushNotiAfter10Min();
    static void pushNotiAfter20Min();
    static void pushNotiDaily();
    static void clearPush();
    static void requestPushPermission() {}
    static bool InitNotificator() { return true; }

    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;
};

}  // namespace game
