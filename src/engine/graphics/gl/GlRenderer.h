#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/gl/GlProgram.h"
#include "engine/graphics/gl/GlTextureStore.h"

namespace engine {

/// Draws with OpenGL ES 3. Its context must be current for as long as it lives.
class GlRenderer : public Renderer {
public:
    GlRenderer();

    void drawToWindow(const DrawList& list, const Rect& viewport) override;
    Image drawToImage(const DrawList& list, PixelSize size) override;

private:
    /// A window's first row is its bottom one, a texture's its top one.
    enum class FirstRow { Bottom, Top };

    void drawToTexture(const DrawList& list, PixelSize size, GLuint texture, Image* readBack);
    void drawBatches(const DrawList& list, const Rect& viewport, FirstRow firstRow);
    void useTarget(const DrawList::Target& target, const Transform& projection);

    GlProgram program{false};
    std::optional<GlProgram> discardingProgram;
    GlBuffer vertexBuffer;
    GlSampler smoothSampler;
    /// Gives the same picture where texels fall on pixels, at a much lower cost to a software renderer.
    GlSampler nearestSampler;
    GlTextureStore textures;
    Size lastViewportSize;
};

} // namespace engine
