#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Draws convex polygons.
class PolygonNode : public Node {
public:
    static PolygonNode* create() { return make<PolygonNode>(); }

    /// The border is centred on the outline.
    void addPolygon(const std::vector<Vec2>& corners, Rgba fill, float borderWidth = 0, Rgba borderColor = {});

protected:
    void draw(const DrawContext& context) override;

private:
    struct Shape {
        std::vector<Vec2> corners;
        Rgba color;
    };

    std::vector<Shape> shapes;
};

} // namespace engine
