/*
 * Builds the program from two shader texts and sets its uniforms. Positions are scaled and shifted
 * by one vec4, and each pixel is the texture's colour times the vertex colour. The variant that
 * discards pixels differs by a single define.
 */
#include "engine/graphics/gl/GlProgram.h"

#include <array>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// The locations must match the order of GlProgram::Attribute. `flat` takes the colour from one
// vertex of each triangle instead of blending between them.
constexpr const char* VERTEX_SHADER = R"(
uniform vec4 projection;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
out vec2 at;
flat out vec4 shade;
void main() {
    at = texel;
    shade = color;
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(
precision highp float;
uniform sampler2D picture;
uniform float threshold;
in vec2 at;
flat in vec4 shade;
out vec4 pixel;
void main() {
    pixel = texture(picture, at) * shade;
#ifdef DISCARDS
    if (pixel.a <= threshold) discard;
#endif
})";

void attachShader(GLuint program, GLenum kind, const char* defines, const char* body) {
    // The version directive has to come first, so the define goes between it and the body.
    const std::array source{"#version 300 es\n", defines, body};
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, source.size(), source.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

GlProgram::GlProgram(bool discards) : name(glCreateProgram()) {
    attachShader(name, GL_VERTEX_SHADER, "", VERTEX_SHADER);
    attachShader(name, GL_FRAGMENT_SHADER, discards ? "#define DISCARDS\n" : "", FRAGMENT_SHADER);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also makes the link fail, so this one check covers both.
    if (linked == GL_FALSE) {
        std::array<char, 256> reason{};
        glGetProgramInfoLog(name, reason.size(), nullptr, reason.data());
        throw std::runtime_error(std::string("the graphics driver rejects our shader: ") + reason.data());
    }
    // The compiler holds on to several megabytes.
    glReleaseShaderCompiler();
    projectionLocation = glGetUniformLocation(name, "projection");
    // May be -1 in the program without DISCARDS, where nothing reads the uniform; glUniform1f
    // ignores that location.
    thresholdLocation = glGetUniformLocation(name, "threshold");
}

void GlProgram::use(const Transform& projection, float alphaThreshold) const {
    // Must come before the uniforms, which are set on the program in use.
    glUseProgram(name);
    glUniform4f(projectionLocation, projection.xAxis.x, projection.yAxis.y, projection.origin.x, projection.origin.y);
    glUniform1f(thresholdLocation, alphaThreshold);
}

} // namespace engine
