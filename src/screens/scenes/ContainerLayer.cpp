/*
 * Clamps a position between the top right corner minus the layer's size, and zero.
 */
#include "screens/scenes/ContainerLayer.h"

#include "resources/VisibleRect.h"

#include <glm/common.hpp>

engine::Vec2 ContainerLayer::withinEdges(engine::Vec2 position) const {
    const engine::Vec2 lowest = VisibleRect::rightTop() - getContentSize().toVec2();
    return glm::min(glm::max(position, lowest), engine::Vec2(0, 0));
}
