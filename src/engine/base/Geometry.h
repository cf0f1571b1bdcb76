#pragma once

#include <glm/vec2.hpp>

namespace engine {

/// A point or a displacement; y points up.
using Vec2 = glm::vec2;

/// Anchor points, as fractions of a node's content size.
namespace anchor {
inline constexpr Vec2 BOTTOM_LEFT{0, 0};
inline constexpr Vec2 BOTTOM{0.5F, 0};
inline constexpr Vec2 LEFT{0, 0.5F};
inline constexpr Vec2 CENTER{0.5F, 0.5F};
inline constexpr Vec2 RIGHT{1, 0.5F};
inline constexpr Vec2 TOP_LEFT{0, 1};
inline constexpr Vec2 TOP{0.5F, 1};
} // namespace anchor

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 toVec2() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    /// The whole pixels that `extent` needs, not counting a rounding error as one more.
    static PixelSize covering(Vec2 extent);

    constexpr Size toSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// An upright rectangle, given by its bottom-left corner.
struct Rect {
    Vec2 origin{0, 0};
    Size size;

    static Rect between(Vec2 low, Vec2 high) { return {low, {high.x - low.x, high.y - low.y}}; }

    float left() const { return origin.x; }
    float right() const { return origin.x + size.width; }
    float bottom() const { return origin.y; }
    float top() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    bool contains(Vec2 point) const {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    /// The part that both cover; empty when they do not meet.
    Rect intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two axes and the origin land.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    static Transform scaling(float factor) { return {{factor, 0}, {0, factor}, {0, 0}}; }

    Vec2 apply(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    /// The smallest upright rectangle around the image of `rect`.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const;
    /// A flat transform has no inverse: it gives points that lie in no rectangle.
    Transform inverse() const;

    /// Whether everything is squeezed into a line or a point.
    bool isFlat() const { return determinant() == 0; }
    bool isUpright() const { return xAxis.y == 0 && yAxis.x == 0 && xAxis.x > 0 && yAxis.y > 0; }

private:
    float determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
};

} // namespace engine
