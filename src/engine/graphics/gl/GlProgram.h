#pragma once

#include "engine/base/Geometry.h"

#include <GLES3/gl3.h>

#include <optional>

namespace engine {

/// The shader that draws everything: a texture times the vertex colour.
class GlProgram {
public:
    enum Attribute : GLuint { POSITION, TEXEL, COLOR };

    /// Discarding pixels slows every driver down, so only the program for stencils with an alpha threshold can.
    explicit GlProgram(bool discards);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name); }

    /// `projection` is an upright map from pixels to the square from -1 to 1.
    void use(const Transform& projection, float alphaThreshold) const;

private:
    GLuint name;
    GLint projectionLocation;
    GLint thresholdLocation;
};

} // namespace engine
