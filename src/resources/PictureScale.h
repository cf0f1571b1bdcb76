#pragma once

#include "engine/base/Geometry.h"

#include <algorithm>

/// The pixels of a picture that fills the screen. One set of pictures serves every device profile.
inline constexpr engine::Size FULL_SCREEN_PICTURE{1536, 2272};

/// The picture pixels per design unit at which a full-screen picture just covers `designSize`.
constexpr float contentScaleFor(engine::Size designSize) {
    return std::min(FULL_SCREEN_PICTURE.width / designSize.width, FULL_SCREEN_PICTURE.height / designSize.height);
}
