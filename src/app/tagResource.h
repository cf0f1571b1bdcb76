#pragma once

#include "engine/base/Geometry.h"
#include "resources/GameParams.h"

/// A device profile: the screens that it serves, and how the game is laid out on them.
struct tagResource {
    /// The first profile that covers the frame, or the last of all for a frame beyond every one.
    static const tagResource& forFrame(engine::Size frame);

    /// The largest frame that it serves, in pixels.
    engine::Size frameSize;
    /// Searched for resources after the common ones.
    const char* directory;
    engine::Size designSize;
    void (GameParams::*profileInitializer)();
};
