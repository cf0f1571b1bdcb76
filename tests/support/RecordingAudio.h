#pragma once

#include "engine/audio/Audio.h"

#include <string>
#include <vector>

/// A sound device that remembers what a player would have heard.
struct RecordingAudio : engine::Audio {
    static RecordingAudio& install() {
        engine::Audio::install(std::make_unique<RecordingAudio>());
        return static_cast<RecordingAudio&>(engine::Audio::get());
    }

    EffectHandle playEffect(const std::string& file) override {
        effects.push_back(file);
        return effects.size();
    }
    void playMusic(const std::string& file) override {
        music = file;
        paused = false;
    }
    void pauseMusic() override { paused = true; }
    void resumeMusic() override { paused = false; }
    void stopMusic() override { music.clear(); }

    std::vector<std::string> effects;
    /// Empty when none is playing.
    std::string music;
    bool paused = false;
};
