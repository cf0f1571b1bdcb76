/*
 * Falls back to a silent device when none is installed; a reference from `get` to an installed
 * device ends when `install` replaces it.
 */
#include "engine/audio/Audio.h"

namespace engine {
namespace {

std::unique_ptr<Audio> installed;

} // namespace

Audio& Audio::get() {
    static Audio silence;
    return installed ? *installed : silence;
}

void Audio::install(std::unique_ptr<Audio> device) {
    installed = std::move(device);
}

} // namespace engine
