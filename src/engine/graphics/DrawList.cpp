#include "engine/graphics/DrawList.h"

namespace engine {

DrawList::Batch& DrawList::batchFor(const Paint& paint, const Rect& clip) {
    if (batches.empty() || batches.back().paint != paint || batches.back().target != target ||
        batches.back().clip != clip) {
        batches.push_back({paint, target, clip});
    }
    return batches.back();
}

void DrawList::addQuad(const Paint& paint, const Transform& transform, const Rect& rect, const Rect& texels, Rgba color,
                       const Rect& clip) {
    // The batch stays even if it is empty, so that a picture is ready by the time it is scrolled into view.
    Batch& batch = batchFor(paint, clip);
    if (transform.apply(rect).intersection(clip).isEmpty()) {
        return;
    }
    const Rgba shade = premultiplied(color);
    const auto corner = [&](Vec2 at) -> Vertex {
        return {transform.apply(rect.origin + rect.size.toVec2() * at),
                texels.origin + texels.size.toVec2() * Vec2(at.x, 1 - at.y), shade};
    };
    const Vertex bottomRight = corner({1, 0});
    const Vertex topLeft = corner({0, 1});
    const std::array triangles{corner({0, 0}), bottomRight, topLeft, topLeft, bottomRight, corner({1, 1})};
    vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    batch.vertexCount += triangles.size();
    batch.solid &= color.a == OPAQUE;
}

void DrawList::addTriangle(const std::array<Vec2, 3>& corners, Rgba color, const Rect& clip) {
    Batch& batch = batchFor({}, clip);
    for (const Vec2 corner : corners) {
        vertices.push_back({corner, {0, 0}, premultiplied(color)});
    }
    batch.vertexCount += corners.size();
    batch.solid &= color.a == OPAQUE;
}

} // namespace engine
