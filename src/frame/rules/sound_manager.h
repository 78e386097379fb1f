#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "frame/rules/game_namespace.h"

namespace game {

/// The sound effects. A button's `soundType` holds one as its number.
enum class Sound {
    UI,
    Close,
    TargetOrAchieveReward,
    Fail,
    Upload,
    Download,
    Upgrade,
    GameResult,
    Success,
    Reborn,
    CoinShort,
    CoinLong,
    Forge,
    PopWindow,
    Msg,
    RecoverMp,
    RecoverHp,
    Revive,
    Slash,
    Magic,
    Poison,
    Boom,
};

/// Plays the music and the effects, and gives every button its click. Reach it through `sound()`.
class SLSoundManager : public Component {
public:
    /// The gate of `PlayInGameEffect`.
    bool playingInGameEffects = true;

    /// Takes "musicMapScene", "musicHomeScene", "musicGameScene1" to "musicGameScene4" or "bossMusic", and ignores any
    /// other name. The track that is playing does not restart.
    void ChangeMusicTo(std::string_view name);
    void StopMusic();
    void ResumeMusic();

    /// An unknown index plays `Sound::UI`.
    void PlayButtonSound(int index);
    void PlayButtonSound(Sound effect) { PlayButtonSound(static_cast<int>(effect)); }
    void playBossCominEffect();
    void playStartButtonEffect();

    /// Play any clip once, by its name; an empty name plays nothing.
    static void PlayGameEffect(std::string_view clip, float volume = 1);
    static void PlayInGameEffect(std::string_view clip, float volume);

    void awake() override;
};

/// The game manager's `audioManager`.
SLSoundManager& sound();

}  // namespace game
