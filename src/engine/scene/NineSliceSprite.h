#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A picture that fills any content size by stretching only its middle third in each direction.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create(const std::string& file);

protected:
    void draw(const DrawContext& context) override;
};

} // namespace engine
