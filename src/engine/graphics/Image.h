#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Pixels in memory, the top row first, with premultiplied alpha.
struct Image {
    PixelSize size;
    std::vector<Rgba> pixels;

    Image() = default;
    /// A transparent image.
    explicit Image(PixelSize size) : size(size), pixels(static_cast<std::size_t>(size.width) * size.height) {}

    static constexpr int MAX_SIDE = 8192;
    static bool isReasonable(PixelSize size) {
        return size.width > 0 && size.height > 0 && size.width <= MAX_SIDE && size.height <= MAX_SIDE;
    }

    /// Decodes a PNG or JPEG; nothing when the bytes are neither, or of an unreasonable size.
    static std::optional<Image> decode(std::string_view bytes);
    /// Saves atomically: as JPEG when the path ends in ".jpg", otherwise as PNG.
    bool save(const std::string& path) const;

    Rgba& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    const Rgba& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.width + x]; }
    bool isOpaque() const;
};

} // namespace engine
