#include "engine/output/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr int effectChannels = 24;
constexpr std::size_t effectsRemembered = 32;

int mixerVolume(float volume) {
    return static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME);
}

}  // namespace

struct Speaker::Mixer {
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, &Mix_FreeMusic};
    std::map<std::string, std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> effects;
};

Speaker::Speaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(cat("no sound: ", SDL_GetError()));
        return;
    }
    Mix_AllocateChannels(effectChannels);
    mixer_ = std::make_unique<Mixer>();
}

Speaker::~Speaker() {
    if (mixer_) {
        mixer_.reset();
        Mix_CloseAudio();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::available() const {
    return mixer_ != nullptr;
}

void Speaker::playMusic(const std::string& file, bool loop) {
    if (!mixer_) return;
    mixer_->music.reset(Mix_LoadMUS(file.c_str()));
    if (!mixer_->music || Mix_PlayMusic(mixer_->music.get(), loop ? -1 : 1) != 0)
        logError(cat(file, ": ", Mix_GetError()));
}

void Speaker::stopMusic() {
    if (mixer_) mixer_->music.reset();
}

void Speaker::pauseMusic(bool paused) {
    if (mixer_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speaker::setMusicVolume(float volume) {
    if (mixer_) Mix_VolumeMusic(mixerVolume(volume));
}

void Speaker::playEffect(const std::string& file, float volume) {
    const int channel = mixer_ ? Mix_GroupAvailable(-1) : -1;
    if (channel < 0) return;
    auto& chunk = mixer_->effects.try_emplace(file, nullptr, &Mix_FreeChunk).first->second;
    if (!chunk) chunk.reset(Mix_LoadWAV(file.c_str()));
    Mix_Volume(channel, mixerVolume(volume));
    if (!chunk || Mix_PlayChannel(channel, chunk.get(), 0) < 0) logError(cat(file, ": ", Mix_GetError()));
}

Audio::~Audio() {
    stopMusic();
}

void Audio::playMusic(std::string_view name, bool loop) {
    const std::string path = cat("Audio/Music/", name, ".ogg");
    if (!assets_.exists(path)) return reportMissing("music", name);
    music_ = name;
    setMusicVolume(musicVolume_);
    if (speaker_) speaker_->playMusic(assets_.file(path), loop);
}

void Audio::stopMusic() {
    music_.clear();
    if (speaker_) speaker_->stopMusic();
}

void Audio::pauseMusic(bool paused) {
    if (speaker_) speaker_->pauseMusic(paused);
}

void Audio::playEffect(std::string_view name, float volume) {
    std::string path = cat("Audio/Effects/", name, ".wav");
    if (!assets_.exists(path)) path = cat("Audio/Music/", name, ".ogg");
    if (!assets_.exists(path)) return reportMissing("sound", name);
    if (recentEffects_.size() == effectsRemembered) recentEffects_.erase(recentEffects_.begin());
    recentEffects_.emplace_back(name);
    if (speaker_ && volume * effectVolume_ > 0) speaker_->playEffect(assets_.file(path), volume * effectVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (speaker_) speaker_->setMusicVolume(musicVolume_);
}

}  // namespace engine
