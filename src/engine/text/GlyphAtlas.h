#pragma once

#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

#include <map>

namespace engine {

/// Packs rasterised letters into a shared texture, so that a text is drawn in one batch. When the page is full it
/// starts afresh; an old page lives on only while labels still show it.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a letter without ink.
        std::shared_ptr<const Texture> page;
        /// In pixels from the pen.
        Rect bounds;
        Rect texels;
    };

    static GlyphAtlas& get();

    Glyph find(Font& font, const GlyphSpec& spec);

private:
    Glyph pack(const GlyphBitmap& bitmap);

    std::map<std::pair<const Font*, GlyphSpec>, Glyph> glyphs;
    std::shared_ptr<Texture> page;
    /// The page is filled in shelves, from the top left.
    int shelfX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

} // namespace engine
