/*
 * Rounds extents to whole pixels, intersects rectangles, and applies, chains and inverts affine
 * maps.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// An extent of 100.001 needs 100 pixels, but 100.01 needs 101.
PixelSize PixelSize::covering(Vec2 extent) {
    constexpr float ROUNDING_ERROR = 0.002F;
    return {static_cast<int>(std::ceil(extent.x - ROUNDING_ERROR)),
            static_cast<int>(std::ceil(extent.y - ROUNDING_ERROR))};
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    // The upper corner never falls below `low`, so rectangles that lie apart give a side of zero,
    // not a negative one.
    return between(low,
                   {std::max(low.x, std::min(right(), other.right())), std::max(low.y, std::min(top(), other.top()))});
}

Rect Transform::apply(const Rect& rect) const {
    Vec2 low = apply(rect.origin);
    Vec2 high = low;
    // Negative components push `low` down and the others push `high` up, which encloses a turned
    // or mirrored rectangle too.
    for (const Vec2 side : {xAxis * rect.size.width, yAxis * rect.size.height}) {
        (side.x < 0 ? low.x : high.x) += side.x;
        (side.y < 0 ? low.y : high.y) += side.y;
    }
    return Rect::between(low, high);
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner axes are directions and take no offset; the inner origin is a point, so `apply`
    // adds this origin to it.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            apply(inner.origin)};
}

Transform Transform::inverse() const {
    if (isFlat()) {
        return {{0, 0}, {0, 0}, Vec2(std::numeric_limits<float>::infinity())};
    }
    Transform result{Vec2(yAxis.y, -xAxis.y) / determinant(), Vec2(-yAxis.x, xAxis.x) / determinant(), {0, 0}};
    // `result.origin` is still zero here, so `apply` only turns and scales; the negated result
    // makes the inverse send `origin` back to (0, 0).
    result.origin = -result.apply(origin);
    return result;
}

} // namespace engine
