/*
 * Plays music and effects by name through an SDL_mixer that is looked up at run time. Audio turns
 * a name into an asset path, reports a name without a file, and records the piece, the volumes and
 * the recent effects. It passes the path on to a Speaker if one is connected. The Speaker owns the
 * loaded sounds and ignores requests when its mixer could not be opened, so callers need not check
 * for a sound card.
 */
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

std::string musicPath(std::string_view name) {
    return cat("Audio/Music/", name, ".ogg");
}

// Rounds down to the mixer's whole steps, of which there are 128: 0.25 becomes 32.
int mixerVolume(float volume) {
    return static_cast<int>(clamp01(volume) * MIX_MAX_VOLUME);
}

/// SDL_mixer and what it brings (a dozen libraries of codecs, synthesisers and sound servers) are loaded with the first
/// sound card, after the first frame, rather than with the game, where they would hold back its start. They stay
/// loaded to the end.
struct MixerLibrary {
    static constexpr const char* soname = "libSDL2_mixer-2.0.so.0";

    // Must stay declared before the function pointers: members are initialised in order of
    // declaration, and each lookup reads this handle.
    void* handle = SDL_LoadObject(soname);

    template <class Function>
    Function find(const char* name) const {
        return handle ? reinterpret_cast<Function>(SDL_LoadFunction(handle, name)) : nullptr;
    }

// The header's functions appear only inside decltype, which takes their type without calling or
// linking to them.
#define MIXER_FUNCTION(name) decltype(&::Mix_##name) name = find<decltype(&::Mix_##name)>("Mix_" #name)
    MIXER_FUNCTION(OpenAudio);
    MIXER_FUNCTION(CloseAudio);
    MIXER_FUNCTION(AllocateChannels);
    MIXER_FUNCTION(LoadMUS);
    MIXER_FUNCTION(FreeMusic);
    MIXER_FUNCTION(PlayMusic);
    MIXER_FUNCTION(PauseMusic);
    MIXER_FUNCTION(ResumeMusic);
    MIXER_FUNCTION(VolumeMusic);
    MIXER_FUNCTION(PlayingMusic);
    MIXER_FUNCTION(LoadWAV);
    MIXER_FUNCTION(FreeChunk);
    MIXER_FUNCTION(GroupAvailable);
    MIXER_FUNCTION(Volume);
    MIXER_FUNCTION(PlayChannel);
#undef MIXER_FUNCTION

    // A function added to the list above must be added here too, or a library that lacks it would
    // pass and be called through a null pointer.
    bool complete() const {
        return OpenAudio && CloseAudio && AllocateChannels && LoadMUS && FreeMusic && PlayMusic && PauseMusic &&
               ResumeMusic && VolumeMusic && PlayingMusic && LoadWAV && FreeChunk && GroupAvailable && Volume &&
               PlayChannel;
    }
};

const MixerLibrary& mixer() {
    // The library is loaded on the first call, and later calls reuse it.
    static const MixerLibrary library;
    return library;
}

}  // namespace

struct Speaker::Mixer {
    struct FreeMusic {
        void operator()(Mix_Music* music) const { mixer().FreeMusic(music); }
    };
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { mixer().FreeChunk(chunk); }
    };

    std::unique_ptr<Mix_Music, FreeMusic> music;
    // Keyed by file path and kept until the speaker goes, so a repeated effect is not read from
    // disk again.
    std::map<std::string, std::unique_ptr<Mix_Chunk, FreeChunk>> effects;
};

Speaker::Speaker() {
    if (!mixer().complete()) {
        logInfo(cat("no sound: cannot load ", MixerLibrary::soname, ": ", SDL_GetError()));
        return;
    }
    // If the device fails to open, the audio subsystem is still running; the destructor shuts it
    // down even though mixer_ is null.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logInfo(cat("no sound: ", SDL_GetError()));
        return;
    }
    mixer().AllocateChannels(effectChannels);
    mixer_ = std::make_unique<Mixer>();
}

Speaker::~Speaker() {
    if (mixer_) {
        // The sounds must be freed while the device is open; left to the member's own destruction,
        // they would go after CloseAudio.
        mixer_.reset();
        mixer().CloseAudio();
    }
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speaker::available() const {
    return mixer_ != nullptr;
}

bool Speaker::playingMusic() const {
    return mixer_ && mixer().PlayingMusic() != 0;
}

void Speaker::playMusic(const std::string& file, bool loop) {
    if (!mixer_) return;
    // The new piece is loaded before the old one is freed, and freeing a playing piece halts it. A
    // failed load therefore ends in silence.
    mixer_->music.reset(mixer().LoadMUS(file.c_str()));
    if (!mixer_->music || mixer().PlayMusic(mixer_->music.get(), loop ? -1 : 1) != 0)
        logError(cat(file, ": ", Mix_GetError()));
}

void Speaker::stopMusic() {
    // Freeing the music also stops it.
    if (mixer_) mixer_->music.reset();
}

void Speaker::pauseMusic(bool paused) {
    if (mixer_) paused ? mixer().PauseMusic() : mixer().ResumeMusic();
}

void Speaker::setMusicVolume(float volume) {
    if (mixer_) mixer().VolumeMusic(mixerVolume(volume));
}

void Speaker::playEffect(const std::string& file, float volume) {
    // Asks for a free channel in any group. With all 24 busy the answer is -1 and the effect is
    // dropped without an error.
    const int channel = mixer_ ? mixer().GroupAvailable(-1) : -1;
    if (channel < 0) return;
    auto& chunk = mixer_->effects[file];
    // A failed load leaves an empty entry, so the next request for this file tries again.
    if (!chunk) chunk.reset(mixer().LoadWAV(file.c_str()));
    // The volume is set on the channel, not the chunk, so overlapping plays of one effect can
    // differ in loudness.
    mixer().Volume(channel, mixerVolume(volume));
    if (!chunk || mixer().PlayChannel(channel, chunk.get(), 0) < 0) logError(cat(file, ": ", Mix_GetError()));
}

// The speaker is not owned and is still called here, so it must outlive this object or be
// disconnected first with a null pointer.
Audio::~Audio() {
    stopMusic();
}

void Audio::connect(Speaker* speaker) {
    speaker_ = speaker;
    if (!speaker_ || music_.empty()) return;
    // The volume goes first, so that the piece does not start at the speaker's previous one.
    setMusicVolume(musicVolume_);
    speaker_->playMusic(assets_.file(musicPath(music_)), musicLoops_);
}

void Audio::playMusic(std::string_view name, bool loop) {
    const std::string path = musicPath(name);
    // A missing piece leaves the current one playing and recorded.
    if (!assets_.exists(path)) return reportMissing("music", name);
    music_ = name;
    musicLoops_ = loop;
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
    if (!assets_.exists(path)) path = musicPath(name);
    if (!assets_.exists(path)) return reportMissing("sound", name);
    // Dropping the oldest before adding keeps the list at 32 names or fewer. The name is recorded
    // even when the effect is muted or there is no speaker.
    if (recentEffects_.size() == effectsRemembered) recentEffects_.erase(recentEffects_.begin());
    recentEffects_.emplace_back(name);
    if (speaker_ && volume * effectVolume_ > 0) speaker_->playEffect(assets_.file(path), volume * effectVolume_);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (speaker_) speaker_->setMusicVolume(musicVolume_);
}

}  // namespace engine
