#pragma once

#include "engine/graphics/Image.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is drawn from other nodes, at the window's pixel density.
class RenderTexture : public Sprite {
public:
    /// `size` is the part of the scene's plane, from its origin, that the picture covers.
    static RenderTexture* create(Size size);

    /// Replaces the picture with the look of `node` and all below it at this moment.
    void capture(Node& node);
    /// The picture's pixels; nothing before the first capture.
    std::optional<Image> toImage() const;
    /// Saves the picture under a full path, as `Image::save` does.
    bool saveToFile(const std::string& path) const;
};

} // namespace engine
