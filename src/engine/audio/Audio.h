#pragma once

#include <memory>
#include <string>

namespace engine {

/// Sound effects and one background music. Files are named as resources. Main thread only.
/// This base class is the device of a machine without sound: it plays nothing.
class Audio {
public:
    using EffectHandle = unsigned int;

    static Audio& get();
    /// Makes `device` the one that `get` answers; null goes back to silence.
    static void install(std::unique_ptr<Audio> device);

    virtual ~Audio() = default;

    virtual void preloadEffect(const std::string& /*file*/) {}
    /// Plays the effect once. The handle is 0 when nothing plays.
    virtual EffectHandle playEffect(const std::string& /*file*/) { return 0; }
    virtual void stopEffect(EffectHandle /*handle*/) {}

    virtual void preloadMusic(const std::string& /*file*/) {}
    /// Streams the file in a loop, in place of whatever music was playing.
    virtual void playMusic(const std::string& /*file*/) {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    /// Stops the music and lets go of its data.
    virtual void stopMusic() {}
    /// From 0 to 1.
    virtual void setMusicVolume(float /*volume*/) {}
};

} // namespace engine
