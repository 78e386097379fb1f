/*
 * Turns sound numbers and names into calls on the world's audio, which does the playing. `awake`
 * installs the hook through which buttons reach `PlayButtonSound`. Music names are checked against
 * a fixed list, while effect names pass through unchecked unless empty. The static methods need no
 * manager at hand, and only `PlayInGameEffect` looks at the gate.
 */
#include "frame/rules/sound_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/output/audio.h"
#include "engine/widgets/button.h"
#include "frame/rules/game_manager.h"

namespace game {
namespace {

constexpr auto tracks =
    std::to_array<std::string_view>({"musicHomeScene", "musicMapScene", "musicGameScene1", "musicGameScene2",
                                     "musicGameScene3", "musicGameScene4", "bossMusic"});

/// In the order of `Sound`.
constexpr std::array effects = {"UI",        "Close",      "TargetOrAchieveReward",
                                "fail",      "upload",     "download",
                                "upgrade",   "gameResult", "success",
                                "reborn",    "coinShort",  "coinLong",
                                "forge",     "popWindow",  "msg",
                                "recoverMp", "recoverHp",  "revive",
                                "slash",     "magic",      "poison",
                                "boom"};
// Relies on `Boom` being the last enumerator. It compares only the counts, so a new sound must be
// put at the same position in both lists.
static_assert(effects.size() == static_cast<std::size_t>(Sound::Boom) + 1);

}  // namespace

void SLSoundManager::awake() {
    // Captures nothing: each click looks the manager up through `sound()`, so the hook holds no
    // pointer to this component.
    world().state<ButtonSettings>().playSound = [](int soundType) { sound().PlayButtonSound(soundType); };
}

void SLSoundManager::ChangeMusicTo(std::string_view name) {
    if (std::ranges::count(tracks, name) == 0) return logDebug("do nothing...");
    // Asks the audio for its current track instead of remembering one here, so there is no second
    // record to keep in step.
    if (world().audio().music() != name) world().audio().playMusic(name);
}

void SLSoundManager::StopMusic() {
    world().audio().pauseMusic(true);
}

void SLSoundManager::ResumeMusic() {
    world().audio().pauseMusic(false);
}

void SLSoundManager::PlayButtonSound(int index) {
    // The index may be a raw number from a button, hence the check at both ends before the array
    // is read.
    PlayGameEffect(effects[index >= 0 && index < std::ssize(effects) ? index : 0]);
}

void SLSoundManager::playBossCominEffect() {
    // Shares its name with a music track but is played as an effect, past the check in
    // `ChangeMusicTo`.
    PlayGameEffect("bossMusic");
}

void SLSoundManager::playStartButtonEffect() {
    PlayGameEffect("musicGameScene4");
}

void SLSoundManager::PlayGameEffect(std::string_view clip, float volume) {
    if (!clip.empty()) world().audio().playEffect(clip, volume);
}

void SLSoundManager::PlayInGameEffect(std::string_view clip, float volume) {
    // Being static, it reads the gate from the shared manager. Button sounds and direct calls to
    // `PlayGameEffect` ignore the gate.
    if (sound().playingInGameEffects) PlayGameEffect(clip, volume);
}

SLSoundManager& sound() {
    // `audioManager` must be set before the first call, since it is dereferenced here.
    return *SDGameManager::Instance().audioManager;
}

}  // namespace game
