#pragma once

#include "engine/app/Surface.h"

namespace engine {

/// Maps the plane on which the game is designed onto the surface.
class View {
public:
    View(Surface& surface, const std::string& name);

    Size getFrameSize() const { return surface.getFrameSize(); }
    PixelSize getPixelSize() const { return surface.getPixelSize(); }

    /// The design's width fills the frame; the visible height follows from the frame's shape.
    void setFixedWidthDesign(Size designSize) { designWidth = designSize.width; }
    Rect getVisibleRect() const;
    /// Real pixels per design unit.
    float getDensity() const { return getPixelSize().toSize().width / designWidth; }

private:
    Surface& surface;
    float designWidth;
};

} // namespace engine
