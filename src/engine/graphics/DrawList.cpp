#include "engine/graphics/DrawList.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

/// A shape may join an earlier batch as long as it overlaps nothing drawn since, so that a grid of pictures with a
/// label on each takes two batches and not two for each.
DrawList::Batch& DrawList::batchFor(const Paint& paint, const Rect& clip, const Rect& bounds) {
    const auto overlaps = [&bounds](const Rect& other) { return !other.intersection(bounds).isEmpty(); };
    for (auto batch = batches.rbegin(); batch != batches.rend() && batch->target == target; ++batch) {
        if (batch->paint == paint && batch->clip == clip) {
            return *batch;
        }
        if (std::ranges::any_of(batch->covered, overlaps)) {
            break;
        }
    }
    return batches.emplace_back(Batch{paint, target, clip});
}

void DrawList::add(const Paint& paint, std::span<const Vertex> triangles, const Rect& bounds, const Rect& clip) {
    const Rect visible = bounds.intersection(clip);
    // The batch stays even if it is empty, so that a picture is ready by the time it is scrolled into view.
    Batch& batch = batchFor(paint, clip, visible);
    if (!visible.isEmpty()) {
        batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
        batch.covered.push_back(visible);
        batch.solid &= triangles.front().color.a == OPAQUE;
    }
}

void DrawList::addQuad(const Paint& paint, const Transform& transform, const Rect& rect, const Rect& texels, Rgba color,
                       const Rect& clip) {
    const Rgba shade = premultiplied(color);
    const auto corner = [&](Vec2 at) -> Vertex {
        return {transform.apply(rect.origin + rect.size.toVec2() * at),
                texels.origin + texels.size.toVec2() * Vec2(at.x, 1 - at.y), shade};
    };
    const Vertex bottomRight = corner({1, 0});
    const Vertex topLeft = corner({0, 1});
    add(paint, std::array{corner({0, 0}), bottomRight, topLeft, topLeft, bottomRight, corner({1, 1})},
        transform.apply(rect), clip);
}

void DrawList::addTriangle(const std::array<Vec2, 3>& corners, Rgba color, const Rect& clip) {
    const auto [a, b, c] = corners;
    const auto vertex = [shade = premultiplied(color)](Vec2 at) { return Vertex{at, {0, 0}, shade}; };
    const Rect bounds = Rect::between(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)));
    add({}, std::array{vertex(a), vertex(b), vertex(c)}, bounds, clip);
}

} // namespace engine
