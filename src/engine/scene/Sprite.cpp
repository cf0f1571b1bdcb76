/*
 * Shows a texture, or a plain quad without one, over the node's content rectangle. Setting a
 * texture also sets the content size, and `draw` then picks between a quad laid exactly on screen
 * pixels and one that goes through the node's transform.
 */
#include "engine/scene/Sprite.h"

#include "engine/app/Director.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/DrawContext.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = create();
    sprite->setPicture(file);
    return sprite;
}

Sprite* Sprite::create(std::shared_ptr<Texture> texture) {
    Sprite* sprite = create();
    sprite->setTexture(std::move(texture));
    return sprite;
}

void Sprite::setPicture(const std::string& file) {
    setTexture(TextureCache::get().load(file));
    // This has to follow `setTexture`, which clears the name.
    pictureName = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    this->texture = std::move(texture);
    pictureName.clear();
    // At a content scale of 2, a picture 200 pixels wide becomes 100 units wide. No texture gives
    // an empty size, and `draw` skips the sprite until it is given another.
    setContentSize(this->texture ? this->texture->getSize().toSize() * (1 / Director::get().getContentScale())
                                 : Size{});
}

void Sprite::draw(const DrawContext& context) {
    using Fit = DrawList::Fit;
    const Rect content = getContentRect();
    if (content.isEmpty()) {
        return;
    }
    const Rgba color = context.tint * withAlpha(getColor());
    const Transform& transform = context.transform;

    // A size that changes from frame to frame is not worth a copy of the picture of its own.
    const Vec2 density =
        context.inMotion ? Vec2(context.density) : Vec2(length(transform.xAxis), length(transform.yAxis));
    const PixelSize pixels = PixelSize::covering(content.size.toVec2() * density);
    const Fit fit = context.inMotion ? Fit::Passing : transform.isUpright() ? Fit::OnPixels : Fit::Loose;
    const DrawList::Paint paint = texture ? DrawList::Paint{texture, pixels, fit} : DrawList::Paint{};

    // The fit is read from the paint, because a sprite without a texture has a default paint and
    // not the fit chosen above.
    if (paint.fit != Fit::OnPixels) {
        context.list.addQuad(paint, transform, content, DrawList::WHOLE_TEXTURE, color, context.clip);
        return;
    }
    // Texel on pixel. The size was rounded up, so neighbours may overlap by a pixel but never part.
    const Vec2 corner = glm::floor(transform.apply(content.center()) - pixels.toSize().center() + 0.5F);
    // The corner and size are in screen pixels already, hence the empty transform. A centre at
    // 50.3 and a width of 21 give floor(50.3 - 10.5 + 0.5) = 40.
    context.list.addQuad(paint, {}, {corner, pixels.toSize()}, DrawList::WHOLE_TEXTURE, color, context.clip);
}

} // namespace engine
