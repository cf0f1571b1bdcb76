#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// One frame as batches of triangles, in pixels with y up. Equal lists give equal pictures, which is how a frame
/// in which nothing changed is recognised.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        /// From (0, 0) at the texture's top-left corner to (1, 1).
        Vec2 texel;
        /// Premultiplied.
        Rgba color;

        bool operator==(const Vertex&) const = default;
    };

    enum class Fit {
        /// At the paint's size, every texel falls on one pixel.
        OnPixels,
        Loose,
        /// The size is changing, so a copy of any other size will do if the renderer has one.
        Passing
    };

    /// A texture as a node wants it.
    struct Paint {
        /// Null for plain colour.
        std::shared_ptr<const Texture> texture;
        /// The size in pixels at which the whole texture is shown.
        PixelSize size;
        Fit fit = Fit::Loose;

        bool operator==(const Paint&) const = default;
    };

    /// What a batch is drawn into. Only pixels that lie inside `depth` stencils are touched.
    struct Target {
        enum class Kind { Color, AddToStencil, RemoveFromStencil };

        Kind kind = Kind::Color;
        int depth = 0;
        std::optional<float> alphaThreshold;

        bool operator==(const Target&) const = default;
    };

    struct Batch {
        Paint paint;
        Target target;
        Rect clip;
        /// No vertex is translucent, so an opaque texture needs no blending.
        bool solid = true;
        std::vector<Vertex> vertices = {};
        /// The bounds of each quad or triangle.
        std::vector<Rect> covered = {};

        bool operator==(const Batch&) const = default;
    };

    static constexpr Rect WHOLE_TEXTURE{{0, 0}, {1, 1}};

    /// Adds `rect`, mapped by `transform` and filled with the part `texels` of the paint.
    void addQuad(const Paint& paint, const Transform& transform, const Rect& rect, const Rect& texels, Rgba color,
                 const Rect& clip);
    void addTriangle(const std::array<Vec2, 3>& corners, Rgba color, const Rect& clip);

    const Target& getTarget() const { return target; }
    void setTarget(const Target& target) { this->target = target; }

    const std::vector<Batch>& getBatches() const { return batches; }
    bool operator==(const DrawList&) const = default;

private:
    Batch& batchFor(const Paint& paint, const Rect& clip, const Rect& bounds);
    void add(const Paint& paint, std::span<const Vertex> triangles, const Rect& bounds, const Rect& clip);

    std::vector<Batch> batches;
    Target target;
};

} // namespace engine
