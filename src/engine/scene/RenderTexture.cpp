/*
 * Records what a node draws into a draw list and makes that list the source of the sprite's
 * texture. Turning it into pixels waits until `toImage` hands the list to the renderer, and
 * `saveToFile` builds on that, so both come back empty-handed before the first capture.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/app/Director.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/DrawContext.h"

namespace engine {
namespace {

const DrawList* listOf(const std::shared_ptr<Texture>& texture) {
    return texture ? std::get_if<DrawList>(&texture->getSource()) : nullptr;
}

} // namespace

RenderTexture* RenderTexture::create(Size size) {
    auto* picture = make<RenderTexture>();
    picture->setContentSize(size);
    return picture;
}

void RenderTexture::capture(Node& node) {
    const Size size = getContentSize();
    const float density = Director::get().getView()->getDensity();
    const PixelSize pixels = PixelSize::covering(size.toVec2() * density);
    DrawList list;
    node.visit(DrawContext::root(list, pixels, density));

    // An equal list at the same pixel size keeps the present texture object.
    const DrawList* captured = listOf(getTexture());
    if (captured == nullptr || *captured != list || getTexture()->getSize() != pixels) {
        setTexture(std::make_shared<Texture>(pixels, std::move(list)));
        // `setTexture` has just derived a content size from the pixels. The old one is put back,
        // as it also sets the area of the next capture.
        setContentSize(size);
    }
}

std::optional<Image> RenderTexture::toImage() const {
    const DrawList* list = listOf(getTexture());
    if (list == nullptr || getContentRect().isEmpty()) {
        return std::nullopt;
    }
    return Director::get().getSurface().getRenderer().drawToImage(*list, getTexture()->getSize());
}

bool RenderTexture::saveToFile(const std::string& path) const {
    const std::optional<Image> image = toImage();
    return image && image->save(path);
}

} // namespace engine
