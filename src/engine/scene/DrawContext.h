#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class DrawList;

/// What a node has inherited from its ancestors when it draws.
struct DrawContext {
    DrawList& list;
    /// Pixels per unit of an unscaled node.
    float density;
    /// From the node's space to pixels.
    Transform transform;
    /// In pixels; nothing outside is drawn.
    Rect clip;
    /// The ancestors' colours, and their opacities together with the node's own.
    Rgba tint = withAlpha(colors::WHITE);
    /// What rests is drawn sharp, on whole pixels; what an action moves glides between them.
    bool inMotion = false;

    /// The context of a root node that fills `size` pixels.
    static DrawContext root(DrawList& list, PixelSize size, float density) {
        return {list, density, Transform::scaling(density), {{0, 0}, size.toSize()}};
    }

    /// This context, limited to a rectangle of the node's space.
    DrawContext clippedTo(const Rect& rect) const {
        DrawContext result = *this;
        result.clip = clip.intersection(transform.apply(rect));
        return result;
    }
};

} // namespace engine
