#pragma once

#include "engine/base/Geometry.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// How one letter is to be rasterised. Lengths are in 64ths of a pixel.
struct GlyphSpec {
    static constexpr float STEPS_PER_PIXEL = 64;

    char32_t character = 0;
    int size = 0;
    /// How far right of a pixel's edge the pen stands.
    int shift = 0;
    /// How much the shape is fattened on every side.
    int spread = 0;
    /// The standard deviation of the blur.
    int blur = 0;

    auto operator<=>(const GlyphSpec&) const = default;
};

/// The coverage of a letter, the top row first.
struct GlyphBitmap {
    PixelSize size;
    /// The bottom-left corner, from the pen.
    Vec2 offset{0, 0};
    std::vector<std::uint8_t> coverage;
};

/// A TrueType font. Its measures are fractions of the font size and the same at every pixel density.
class Font {
public:
    /// Each resource is read once and kept. Null for one that is missing or no font, which is reported once.
    static std::shared_ptr<Font> load(const std::string& file);

    struct Face;
    explicit Font(std::unique_ptr<Face> face);
    ~Font();

    float getLineHeight() const;
    /// From the top of a line down to its baseline.
    float getAscent() const;
    float getAdvance(char32_t character);
    float getKerning(char32_t left, char32_t right) const;

    GlyphBitmap rasterize(const GlyphSpec& spec);

private:
    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

} // namespace engine
