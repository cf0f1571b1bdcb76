#pragma once

#include "engine/audio/Audio.h"

namespace engine {

/// The machine's sound device; null when it has none.
std::unique_ptr<Audio> openMixerAudio();

} // namespace engine
