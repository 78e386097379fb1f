#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Assets;

/// The sound card. Opening it never throws: without one, `available` is false and nothing sounds.
class Speaker {
public:
    Speaker();
    ~Speaker();

    bool available() const;
    bool playingMusic() const;
    void playMusic(const std::string& file, bool loop);
    void stopMusic();
    void pauseMusic(bool paused);
    void setMusicVolume(float volume);
    void playEffect(const std::string& file, float volume);

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

/// A world's sound: one piece of music and any number of effects, by name. It is silent, but still checks the names
/// and remembers them, until it is given a speaker.
class Audio {
public:
    explicit Audio(const Assets& assets) : assets_(assets) {}
    ~Audio();

    /// A speaker connected late starts the music that is playing.
    void connect(Speaker* speaker);

    void playMusic(std::string_view name, bool loop = true);
    void stopMusic();
    void pauseMusic(bool paused);
    /// The piece started last; empty once it was stopped.
    const std::string& music() const { return music_; }
    /// Also takes the name of a short piece of music, and plays it once over the rest.
    void playEffect(std::string_view name, float volume = 1);
    /// The last few effects, oldest first.
    const std::vector<std::string>& recentEffects() const { return recentEffects_; }

    float musicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume);
    /// Multiplies every effect. The music does not follow it.
    float effectVolume() const { return effectVolume_; }
    void setEffectVolume(float volume) { effectVolume_ = volume; }

private:
    const Assets& assets_;
    Speaker* speaker_ = nullptr;
    std::string music_;
    bool musicLoops_ = true;
    std::vector<std::string> recentEffects_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
};

}  // namespace engine
