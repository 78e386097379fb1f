#include "frame/rules/game_manager.h"

#include "data/rules/data_manager.h"
#include "engine/output/audio.h"
#include "frame/rules/device.h"
#include "frame/rules/sound_manager.h"

namespace game {

SDGameManager::SDGameManager()
    : Edition(device().settings.edition), channelType(static_cast<SDConstants::ChannelType>(Edition::channelType)) {}

void SDGameManager::awake() {
    PersistentSingleton::awake();
    if (!isInstance()) return;
    // Made here and not in `start`, because whoever first asks for the manager may use them at once.
    audioManager = node().addChild("bgm").add<SLSoundManager>();
    androidAdSdk = node().addChild("AD_SDK_MOUDULE");
}

void SDGameManager::start() {
    if (!isInstance()) return;
    UpdateMusicAndSoundState();
    device().keepScreenAwake = true;
}

void SDGameManager::UpdateMusicAndSoundState() {
    world().audio().setMusicVolume(settings().isMusicOn ? 1 : 0);
    world().audio().setEffectVolume(settings().isSoundEffectOn ? 1 : 0);
}

}  // namespace game
