/*
 * Offers static access to the visible area, so that no object is needed. Each anchor passes at() a
 * fraction of the width and height, where (0, 0) is the left bottom corner and (1, 1) the right
 * top one, so y grows upwards.
 */
#pragma once

#include "engine/base/Geometry.h"

/// The part of the design plane that the device shows, and its nine anchor points.
class VisibleRect {
public:
    static engine::Rect getVisibleRect();

    static engine::Vec2 left() { return at({0, 0.5F}); }
    static engine::Vec2 right() { return at({1, 0.5F}); }
    static engine::Vec2 top() { return at({0.5F, 1}); }
    static engine::Vec2 bottom() { return at({0.5F, 0}); }
    static engine::Vec2 center() { return at({0.5F, 0.5F}); }
    static engine::Vec2 leftTop() { return at({0, 1}); }
    static engine::Vec2 rightTop() { return at({1, 1}); }
    static engine::Vec2 leftBottom() { return at({0, 0}); }
    static engine::Vec2 rightBottom() { return at({1, 0}); }

private:
    static void lazyInit();
    static engine::Vec2 at(engine::Vec2 fraction);

    // Overwritten by each getVisibleRect() call, so it only holds the latest answer.
    static engine::Rect s_visibleRect;
};
