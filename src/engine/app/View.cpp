/*
 * Titles the surface and starts with one design unit per frame pixel; with a design width of 540,
 * a 1080 by 1920 frame shows 540 by 960 units.
 */
#include "engine/app/View.h"

namespace engine {

View::View(Surface& surface, const std::string& name) : surface(surface), designWidth(surface.getFrameSize().width) {
    surface.setTitle(name);
}

Rect View::getVisibleRect() const {
    const Size frame = getFrameSize();
    return {{0, 0}, {designWidth, frame.height * designWidth / frame.width}};
}

} // namespace engine
