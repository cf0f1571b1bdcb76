#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class Renderer;

/// What the game is shown on: a window, or nothing at all in a test.
class Surface {
public:
    virtual ~Surface() = default;

    /// The screen of the device that the game lays itself out for, in pixels. It never changes.
    virtual Size getFrameSize() const = 0;
    /// The pixels that really show the frame: the same shape, but the window may be smaller or larger.
    virtual PixelSize getPixelSize() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual Renderer& getRenderer() = 0;
};

} // namespace engine
