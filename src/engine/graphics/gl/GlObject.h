#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

/// Owns one OpenGL object of a kind that is made and deleted by the given pair of functions.
template <auto GENERATE, auto DELETE>
class GlObject {
public:
    GlObject() { GENERATE(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~GlObject() { DELETE(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

} // namespace engine
