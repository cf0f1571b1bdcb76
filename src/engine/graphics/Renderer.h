#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws into `viewport`, in pixels, of the window, and leaves the rest of it black.
    virtual void drawToWindow(const DrawList& list, const Rect& viewport) = 0;
    /// Draws on a transparent ground.
    virtual Image drawToImage(const DrawList& list, PixelSize size) = 0;
};

} // namespace engine
