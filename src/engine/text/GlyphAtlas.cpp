/*
 * Hands out the place of a rasterised letter on a shared page, rasterising and packing it on first
 * request. Letters fill a shelf from left to right, and a full shelf starts another below its
 * tallest cell. When the page has no room left, a new one replaces it and the index is emptied.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int PAGE_SIDE = 512;
/// A clear rim around each letter, into which a letter that lies between pixels can fade.
constexpr int RIM = 1;

} // namespace

GlyphAtlas& GlyphAtlas::get() {
    static GlyphAtlas instance;
    return instance;
}

GlyphAtlas::Glyph GlyphAtlas::find(Font& font, const GlyphSpec& spec) {
    if (const auto found = glyphs.find({&font, spec}); found != glyphs.end()) {
        return found->second;
    }
    const GlyphBitmap bitmap = font.rasterize(spec);
    Glyph glyph = bitmap.coverage.empty() ? Glyph{} : pack(bitmap);
    // Stored after packing, since `pack` may clear the index. Letters without ink are stored too,
    // which saves rasterising them again.
    glyphs[{&font, spec}] = glyph;
    return glyph;
}

GlyphAtlas::Glyph GlyphAtlas::pack(const GlyphBitmap& bitmap) {
    const PixelSize cell{bitmap.size.width + 2 * RIM, bitmap.size.height + 2 * RIM};
    // At x = 500 on a page 512 wide, a cell of 20 does not fit and opens the next shelf.
    if (page && shelfX + cell.width > page->getSize().width) {
        shelfX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    if (!page || cell.width > page->getSize().width || shelfY + cell.height > page->getSize().height) {
        // A letter larger than the usual page gets a page of its own size.
        page = Texture::fromImage(Image({std::max(PAGE_SIDE, cell.width), std::max(PAGE_SIDE, cell.height)}));
        glyphs.clear();
        shelfX = shelfY = shelfHeight = 0;
    }

    Image& image = page->edit();
    for (int y = 0; y < bitmap.size.height; ++y) {
        for (int x = 0; x < bitmap.size.width; ++x) {
            const std::uint8_t ink = bitmap.coverage[y * bitmap.size.width + x];
            // Colour and alpha are both the coverage: white, premultiplied.
            image.at(shelfX + RIM + x, shelfY + RIM + y) = {ink, ink, ink, ink};
        }
    }
    const Vec2 pageSize = image.size.toSize().toVec2();
    const Vec2 corner(shelfX, shelfY);
    shelfX += cell.width;
    shelfHeight = std::max(shelfHeight, cell.height);
    // The offset moves out by the rim, so that the ink itself stays where the bitmap put it.
    return {page,
            {bitmap.offset - Vec2(RIM), cell.toSize()},
            Rect::between(corner / pageSize, (corner + cell.toSize().toVec2()) / pageSize)};
}

} // namespace engine
