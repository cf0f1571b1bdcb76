/*
 * Plays effects and one stream of music through SDL_mixer. An effect is loaded when it is first
 * preloaded or played and then kept, even as a failure, until the device is destroyed; music is
 * opened anew by each `playMusic`. `openMixerAudio` starts SDL's audio and the mixer before it
 * makes the object, and the destructor frees the sounds before it closes both.
 */
#include "engine/audio/MixerAudio.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
/// 23 ms: short enough for a click to seem immediate.
constexpr int BUFFER_FRAMES = 1024;
constexpr int FOREVER = -1;
constexpr int ANY_CHANNEL = -1;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// ALSA would tell of every card that it does not find, on standard error.
void silenceAlsa() {
    // Looked up by name, so that the program need not link to ALSA; if no loaded library has the
    // function, nothing is done.
    if (void* setter = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setter)(ignoreAlsaError);
    }
}

class MixerAudio : public Audio {
public:
    // The sounds are freed by hand because members are destroyed only after this body, when the
    // mixer would already be closed.
    ~MixerAudio() override {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preloadEffect(const std::string& file) override { effect(file); }

    EffectHandle playEffect(const std::string& file) override {
        Mix_Chunk* chunk = effect(file);
        if (chunk == nullptr) {
            return 0;
        }
        // With every channel busy, the oldest effect gives way.
        const int free = Mix_GroupAvailable(ANY_CHANNEL);
        const int channel = Mix_PlayChannel(free >= 0 ? free : Mix_GroupOldest(ANY_CHANNEL), chunk, 0);
        // Counting before the assignment makes the first handle 1, which leaves 0 for silence. The
        // new handle replaces the channel's old one: once handle 9 plays where 3 did, stopping 3
        // finds nothing and leaves 9 alone.
        return channel < 0 ? 0 : handles.at(channel) = ++lastHandle;
    }

    // The index in `handles` is the channel. Channels that have not played yet hold 0, so 0 must
    // not be looked up as a handle.
    void stopEffect(EffectHandle handle) override {
        if (const auto* found = std::ranges::find(handles, handle); handle != 0 && found != handles.end()) {
            Mix_HaltChannel(static_cast<int>(found - handles.begin()));
        }
    }

    /// Music is streamed, so all there is to do ahead of time is to find it.
    void preloadMusic(const std::string& file) override {
        if (!FileSystem::get().exists(file)) {
            reportOnce(file);
        }
    }

    void playMusic(const std::string& file) override {
        // The new file is opened before `reset` frees the old music, and freeing stops it. If the
        // file cannot be opened, silence follows.
        music.reset(Mix_LoadMUS(FileSystem::get().findFile(file).c_str()));
        if (!music || Mix_PlayMusic(music.get(), FOREVER) != 0) {
            reportOnce(file);
        }
    }

    void pauseMusic() override { Mix_PauseMusic(); }
    void resumeMusic() override { Mix_ResumeMusic(); }
    // Freeing music that is playing also halts it.
    void stopMusic() override { music.reset(); }
    void setMusicVolume(float volume) override {
        // SDL_mixer counts volume up to 128, so 0.5 becomes 64.
        Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // The map owns the chunk, so the pointer is only borrowed. A failed load leaves a null entry,
    // which keeps the file from being read again at each play.
    Mix_Chunk* effect(const std::string& file) {
        const auto [entry, isNew] = effects.try_emplace(file, nullptr, Mix_FreeChunk);
        if (isNew) {
            entry->second.reset(Mix_LoadWAV(FileSystem::get().findFile(file).c_str()));
        }
        if (!entry->second) {
            reportOnce(file);
        }
        return entry->second.get();
    }

    void reportOnce(const std::string& file) {
        if (reported.insert(file).second) {
            logError("the sound %s is missing or damaged", file.c_str());
        }
    }

    std::map<std::string, Chunk> effects;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    /// The handle of the effect that each channel played last.
    std::array<EffectHandle, MIX_CHANNELS> handles{};
    EffectHandle lastHandle = 0;
    std::set<std::string> reported;
};

} // namespace

std::unique_ptr<Audio> openMixerAudio() {
    silenceAlsa();
    // Has to precede the first SDL subsystem to start, which may be this one or the display's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES) == 0) {
            return std::make_unique<MixerAudio>();
        }
        // SDL counts the starts of a subsystem, so this takes back only the one above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    log("no sound: %s", SDL_GetError());
    return nullptr;
}

} // namespace engine
