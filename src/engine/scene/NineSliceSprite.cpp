#include "engine/scene/NineSliceSprite.h"

#include "engine/app/Director.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/DrawContext.h"

#include <glm/common.hpp>

#include <array>

namespace engine {

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    auto* sprite = make<NineSliceSprite>();
    sprite->setPicture(file);
    return sprite;
}

void NineSliceSprite::draw(const DrawContext& context) {
    if (!getTexture()) {
        return;
    }
    constexpr int SLICES = 3;
    constexpr float THIRD = 1.0F / SLICES;
    const Vec2 natural = getTexture()->getSize().toSize().toVec2() / Director::get().getContentScale();
    const Vec2 size = getContentSize().toVec2();
    const Vec2 corner = glm::min(natural * THIRD, size / 2.0F);
    const std::array cuts{Vec2(0), corner, size - corner, size};
    const DrawList::Paint paint{getTexture(), PixelSize::covering(natural * context.density)};

    for (int row = 0; row < SLICES; ++row) {
        for (int column = 0; column < SLICES; ++column) {
            const Rect slice = Rect::between({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
            const Rect texels{Vec2(column, SLICES - 1 - row) * THIRD, {THIRD, THIRD}};
            context.list.addQuad(paint, context.transform, slice, texels, context.tint * withAlpha(getColor()),
                                 context.clip);
        }
    }
}

} // namespace engine
