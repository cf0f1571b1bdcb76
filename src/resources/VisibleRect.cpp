/*
 * Reads the visible rectangle from the Director and turns fractions of it into points on the
 * design plane.
 */
#include "resources/VisibleRect.h"

#include "engine/app/Director.h"

engine::Rect VisibleRect::s_visibleRect;

void VisibleRect::lazyInit() {
    // Read again on every request, so a changed view is picked up at once.
    s_visibleRect = engine::Director::get().getVisibleRect();
}

engine::Rect VisibleRect::getVisibleRect() {
    lazyInit();
    return s_visibleRect;
}

engine::Vec2 VisibleRect::at(engine::Vec2 fraction) {
    const engine::Rect rect = getVisibleRect();
    // With origin (0, 100) and size 1000 x 800, the fraction (1, 0.5) gives (1000, 500).
    return rect.origin + rect.size.toVec2() * fraction;
}
