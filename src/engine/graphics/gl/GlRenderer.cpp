/*
 * Draws the batches of a list in order, either to the window or into a texture. The texture store
 * first prepares the copies that the list needs; since a picture can itself be a draw list, the
 * store calls back into `drawToTexture`, which may prepare and draw further lists. Only then does
 * each draw bind its own framebuffer, clear it and send all vertices in one buffer. Blending,
 * samplers and clips are set for each batch, and program and stencil state whenever the target
 * changes.
 */
#include "engine/graphics/gl/GlRenderer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

using Kind = DrawList::Target::Kind;
using Vertex = DrawList::Vertex;

constexpr GLuint ALL_STENCIL_BITS = 0xFF;

void describeAttribute(GlProgram::Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset into the buffer as a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void describeSampler(GLuint sampler, GLint filter) {
    // The default minifying filter wants mipmaps, but the textures have only level 0 and would
    // count as incomplete.
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void setEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Calls glViewport or glScissor with the nearest whole pixels.
void setPixelRect(decltype(glScissor) setter, const Rect& rect) {
    // Rounds the edges and not the size, so that neighbours meet. From 0.4 with a width of 10.2
    // the right edge is 10.6, giving pixels 0 to 11, and a neighbour that starts at 10.6 also
    // starts at 11.
    const glm::ivec2 low = glm::round(rect.origin);
    const glm::ivec2 high = glm::round(rect.origin + rect.size.toVec2());
    setter(low.x, low.y, high.x - low.x, high.y - low.y);
}

bool usesStencil(const DrawList& list) {
    // The same comparison turns on the stencil test in `useTarget`, so a stencil buffer is
    // attached and cleared whenever the test is used.
    return std::ranges::any_of(list.getBatches(), [](const auto& batch) { return batch.target != DrawList::Target{}; });
}

void clear(const DrawList& list, float alpha) {
    // glClear obeys the scissor and the colour mask, and both may still be set from the last batch
    // drawn.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT | (usesStencil(list) ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

} // namespace

GlRenderer::GlRenderer()
    : textures([this](const DrawList& list, PixelSize size, GLuint texture) {
          drawToTexture(list, size, texture, nullptr);
      }) {
    // The attributes refer to the buffer bound at this moment. It stays bound, and `drawBatches`
    // relies on that when it uploads.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeAttribute(GlProgram::POSITION, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(GlProgram::TEXEL, 2, GL_FLOAT, offsetof(Vertex, texel));
    describeAttribute(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeSampler(smoothSampler, GL_LINEAR);
    describeSampler(nearestSampler, GL_NEAREST);
    // Suits premultiplied alpha: the source is added as it is, to what its alpha leaves of the
    // ground.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlRenderer::drawToWindow(const DrawList& list, const Rect& viewport) {
    // With another window size the pictures are shown at other sizes, so the old copies would no
    // longer fit.
    if (std::exchange(lastViewportSize, viewport.size) != viewport.size) {
        textures.clear();
    }
    // Outdated copies must go before `prepare`, which does not compare revisions when it looks for
    // a copy. The window is bound after it, because preparing may bind other framebuffers.
    textures.collectGarbage();
    textures.prepare(list);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    clear(list, 1);
    drawBatches(list, viewport, FirstRow::Bottom);
}

Image GlRenderer::drawToImage(const DrawList& list, PixelSize size) {
    textures.collectGarbage();
    Image image(size);
    // The temporary texture lives until the call has returned, and so until the pixels are read
    // back.
    drawToTexture(list, size, GlTextureStore::allocate(size), &image);
    return image;
}

void GlRenderer::drawToTexture(const DrawList& list, PixelSize size, GLuint texture, Image* readBack) {
    // May come back into this function for nested lists, so it has to finish before the
    // framebuffer is bound. Garbage must not be collected here, as an outer `prepare` may still
    // hold pointers to entries.
    textures.prepare(list);

    const GlFramebuffer framebuffer;
    const GlRenderbuffer stencil;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (usesStencil(list)) {
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    clear(list, 0);
    drawBatches(list, {{0, 0}, size.toSize()}, FirstRow::Top);
    if (readBack != nullptr) {
        // FirstRow::Top has put the top row first, as Image wants it, so nothing needs flipping.
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, readBack->pixels.data());
    }
}

void GlRenderer::drawBatches(const DrawList& list, const Rect& viewport, FirstRow firstRow) {
    const float up = firstRow == FirstRow::Bottom ? 1 : -1;
    const Size size = viewport.size;
    // Lists count y upwards. At a height of 100, y = 100 maps to 2 - 1 = 1 for a window, but to -2
    // + 1 = -1 for a texture, which is its first row. Clips bypass the shader and need the same
    // flip in pixels: y = 30 becomes row 70.
    const Transform projection{{2 / size.width, 0}, {0, 2 * up / size.height}, {-1, -up}};
    const Transform toFramebuffer{{1, 0}, {0, up}, viewport.origin + Vec2(0, up > 0 ? 0 : size.height)};

    setPixelRect(glViewport, viewport);
    glEnable(GL_SCISSOR_TEST);
    std::vector<Vertex> vertices;
    for (const DrawList::Batch& batch : list.getBatches()) {
        vertices.insert(vertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);

    std::optional<DrawList::Target> target;
    int first = 0;
    for (const DrawList::Batch& batch : list.getBatches()) {
        const int count = static_cast<int>(batch.vertices.size());
        if (count == 0) {
            continue;
        }
        // `target` starts empty and so differs from the first batch, which therefore sets all the
        // state whatever an earlier list left behind.
        if (std::exchange(target, batch.target) != batch.target) {
            useTarget(batch.target, projection);
        }
        const GlTextureStore::Copy& copy = textures.find(batch.paint);
        glBindTexture(GL_TEXTURE_2D, copy.name);
        const bool exact = batch.paint.fit == DrawList::Fit::OnPixels && copy.size == batch.paint.size;
        glBindSampler(0, exact ? nearestSampler : smoothSampler);
        // Blending is skipped only when neither the batch nor the copy calls for it. Copies drawn
        // from lists are never marked opaque, so they are blended.
        setEnabled(GL_BLEND, !(batch.solid && copy.opaque));
        setPixelRect(glScissor, toFramebuffer.apply(batch.clip));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
}

void GlRenderer::useTarget(const DrawList::Target& target, const Transform& projection) {
    // The second program is built when a threshold first occurs. A discarded pixel leaves the
    // stencil unchanged, which is how a picture's alpha can shape it.
    if (target.alphaThreshold && !discardingProgram) {
        discardingProgram.emplace(true);
    }
    (target.alphaThreshold ? *discardingProgram : program).use(projection, target.alphaThreshold.value_or(0));

    // Each stencil adds one to the pixels inside it, so nested ones intersect.
    const GLboolean color = target.kind == Kind::Color;
    glColorMask(color, color, color, color);
    setEnabled(GL_STENCIL_TEST, target != DrawList::Target{});
    // The test passes only where the stencil equals the depth. Adding at depth 0 turns 0 into 1
    // inside the shape; adding at depth 1 then gives 2 only where both shapes overlap, and colour
    // at depth 2 appears just there.
    glStencilFunc(GL_EQUAL, target.depth, ALL_STENCIL_BITS);
    glStencilOp(GL_KEEP, GL_KEEP, color ? GL_KEEP : target.kind == Kind::AddToStencil ? GL_INCR : GL_DECR);
}

} // namespace engine
