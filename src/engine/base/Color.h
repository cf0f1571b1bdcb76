/*
 * Defines 8-bit colours and the arithmetic on them. Premultiplying goes through the same rounded
 * product as tinting, so an opaque colour stays as it is and a fully transparent one becomes all
 * zeros.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr std::uint8_t OPAQUE = 255;

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb&) const = default;
};

// The order of the members matters: `Window::setIcon` hands these to SDL as raw bytes.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Rgb rgb() const { return {r, g, b}; }
    bool operator==(const Rgba&) const = default;
};

namespace colors {
inline constexpr Rgb WHITE{255, 255, 255};
inline constexpr Rgb GREY{166, 166, 166};
inline constexpr Rgb BLACK{0, 0, 0};
inline constexpr Rgb RED{255, 0, 0};
} // namespace colors

constexpr Rgba withAlpha(Rgb color, std::uint8_t alpha = OPAQUE) {
    return {color.r, color.g, color.b, alpha};
}

/// Channel by channel, with 255 standing for one.
constexpr Rgba operator*(Rgba left, Rgba right) {
    // Adding 127 rounds to the nearest: 128 * 128 = 16384 becomes 16511, and / 255 gives 64.
    const auto product = [](int a, int b) { return static_cast<std::uint8_t>((a * b + OPAQUE / 2) / OPAQUE); };
    return {product(left.r, right.r), product(left.g, right.g), product(left.b, right.b), product(left.a, right.a)};
}

// Alpha is multiplied by one and so kept: {200, 100, 0, 128} becomes {100, 50, 0, 128}.
constexpr Rgba premultiplied(Rgba color) {
    return color * Rgba{color.a, color.a, color.a, OPAQUE};
}

} // namespace engine
