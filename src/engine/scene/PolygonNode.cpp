/*
 * Keeps a list of shapes and paints them as triangles in the order they were added. A polygon goes
 * in before the quads of its border, so the border covers the fill.
 */
#include "engine/scene/PolygonNode.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/DrawContext.h"

#include <glm/geometric.hpp>

namespace engine {

void PolygonNode::addPolygon(const std::vector<Vec2>& corners, Rgba fill, float borderWidth, Rgba borderColor) {
    shapes.push_back({corners, fill});
    for (std::size_t i = 0; borderWidth > 0 && i < corners.size(); ++i) {
        const Vec2 from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()];
        // A corner that repeats the one before has no direction to normalise.
        if (from != to) {
            // Each side runs on past its ends, which fills the corners.
            const Vec2 along = glm::normalize(to - from) * (borderWidth / 2);
            // With a border of 2, the side from (0, 0) to (10, 0) becomes a quad from (-1, -1) to
            // (11, 1).
            const Vec2 across{-along.y, along.x};
            shapes.push_back({{from - along - across, to + along - across, to + along + across, from - along + across},
                              borderColor});
        }
    }
}

void PolygonNode::draw(const DrawContext& context) {
    for (const Shape& shape : shapes) {
        const auto corner = [&](std::size_t index) { return context.transform.apply(shape.corners[index]); };
        const Rgba color = context.tint * withAlpha(getColor()) * shape.color;
        // A fan around corner 0: five corners give three triangles, fewer than three give none.
        for (std::size_t i = 2; i < shape.corners.size(); ++i) {
            context.list.addTriangle({corner(0), corner(i - 1), corner(i)}, color, context.clip);
        }
    }
}

} // namespace engine
