/*
 * Wraps FreeType to measure and rasterise scalable fonts. Measures are read in the font's own
 * units and divided by its em, so they do not depend on the size that `rasterize` last set on the
 * shared face. A letter is loaded as an outline, shifted, fattened, rendered to coverage and
 * finally blurred, with the later steps depending on that order. Loaded fonts and letter advances
 * are cached.
 */
#include "engine/text/Font.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace engine {

/// Each font has a FreeType library of its own, which frees everything that was made from it.
struct Font::Face {
    Face() = default;
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The stroker is not released with the library but uses its memory, so it goes first. Both
        // calls accept null, which lets a face that failed to open be destroyed as well.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    bool open(const std::string& path) {
        // The chain stops at the first failure, since each step needs the ones before. Bitmap-only
        // fonts are refused: they have no outline to stroke and no usable em for `toEm` to divide
        // by.
        return FT_Init_FreeType(&library) == 0 && FT_New_Face(library, path.c_str(), 0, &face) == 0 &&
               FT_IS_SCALABLE(face) && FT_Stroker_New(library, &stroker) == 0;
    }
    float toEm(FT_Long units) const { return static_cast<float>(units) / static_cast<float>(face->units_per_EM); }
    // A character that the font lacks gives index 0, the font's "missing" glyph.
    FT_UInt indexOf(char32_t character) const { return FT_Get_Char_Index(face, character); }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    // The size now set on the face, in 64ths of a pixel; 0 when none is set.
    int size = 0;
};

namespace {

/// Blurs the rows and swaps them with the columns, so that doing it twice blurs both ways. The result is wider.
GlyphBitmap blurredAndTransposed(const GlyphBitmap& bitmap, const std::vector<float>& kernel) {
    const int taps = static_cast<int>(kernel.size());
    const auto [width, height] = bitmap.size;
    // A row of 10 blurred with 5 taps spreads over 14 places, which become the 14 rows of the
    // result.
    GlyphBitmap result{{height, width + taps - 1}, bitmap.offset, {}};
    for (int x = 0; x < result.size.height; ++x) {
        for (int y = 0; y < height; ++y) {
            float sum = 0;
            // These bounds keep both indices in range. For 10 columns and 5 taps, x = 13 reads
            // just column 9 with the last weight.
            for (int source = std::max(0, x - taps + 1); source <= std::min(x, width - 1); ++source) {
                sum += kernel[x - source] * static_cast<float>(bitmap.coverage[y * width + source]);
            }
            result.coverage.push_back(static_cast<std::uint8_t>(std::lround(sum)));
        }
    }
    return result;
}

GlyphBitmap blurred(const GlyphBitmap& bitmap, float deviation) {
    // The kernel is cut off at 2.5 deviations: a deviation of 1 gives a radius of 3 and 7 taps.
    // The deviation must be above 0, as it is divided by below.
    const int radius = static_cast<int>(std::ceil(2.5F * deviation));
    std::vector<float> kernel;
    for (int x = -radius; x <= radius; ++x) {
        kernel.push_back(std::exp(static_cast<float>(-x * x) / (2 * deviation * deviation)));
    }
    // Weights that add up to 1 keep full coverage at 255, so the rounded sums still fit a byte.
    const float total = std::reduce(kernel.begin(), kernel.end());
    for (float& weight : kernel) {
        weight /= total;
    }
    GlyphBitmap result = blurredAndTransposed(blurredAndTransposed(bitmap, kernel), kernel);
    // The bitmap grew by the radius on all four sides, so its bottom-left corner moves left and
    // down by as much.
    result.offset -= static_cast<float>(radius);
    return result;
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
    const PixelSize size{static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)};
    // FreeType gives the height of the top edge above the baseline. A top of 12 with 15 rows puts
    // the bottom at -3, below the baseline.
    GlyphBitmap result{size, Vec2(glyph.left, glyph.top - size.height), {}};
    for (int y = 0; y < size.height; ++y) {
        // Rows may be padded, so they are stepped by the pitch and copied one at a time.
        const std::uint8_t* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        result.coverage.insert(result.coverage.end(), row, row + size.width);
    }
    return result;
}

} // namespace

std::shared_ptr<Font> Font::load(const std::string& file) {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    // The new entry starts as null and stays so if loading fails, which keeps later calls from
    // trying again.
    const auto [entry, isNew] = fonts.try_emplace(file);
    if (isNew) {
        if (auto face = std::make_unique<Face>(); face->open(FileSystem::get().findFile(file))) {
            entry->second = std::make_shared<Font>(std::move(face));
        } else {
            logError("the font %s is missing or damaged", file.c_str());
        }
    }
    return entry->second;
}

Font::Font(std::unique_ptr<Face> face) : face(std::move(face)) {}

// Defined here because `Face` must be complete for its owner to delete it.
Font::~Font() = default;

float Font::getLineHeight() const {
    return face->toEm(face->face->height);
}

float Font::getAscent() const {
    const FT_FaceRec& metrics = *face->face;
    // The descender is negative. With an ascender of 1900, a descender of -500 and a height of
    // 2600, the gap is 200; half of it goes above the letters, giving 2000 units.
    const int gap = metrics.height - (metrics.ascender - metrics.descender);
    return face->toEm(metrics.ascender + gap / 2);
}

float Font::getAdvance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (FT_Fixed units = 0;
        isNew && FT_Get_Advance(face->face, face->indexOf(character), FT_LOAD_NO_SCALE, &units) == 0) {
        // If FreeType fails, the new entry keeps its 0 and the letter takes no room.
        entry->second = face->toEm(units);
    }
    return entry->second;
}

float Font::getKerning(char32_t left, char32_t right) const {
    FT_Vector kerning{};
    FT_Get_Kerning(face->face, face->indexOf(left), face->indexOf(right), FT_KERNING_UNSCALED, &kerning);
    return face->toEm(kerning.x);
}

GlyphBitmap Font::rasterize(const GlyphSpec& spec) {
    if (face->size != spec.size) {
        // Zero resolutions mean 72 dpi, where a point is a pixel, so the size counts in 64ths of a
        // pixel. A failure stores 0, and the next call tries again.
        face->size = FT_Set_Char_Size(face->face, 0, spec.size, 0, 0) == 0 ? spec.size : 0;
    }
    // Light hinting sharpens the horizontal edges and leaves the widths, and so the layout, alone.
    if (face->size == 0 || FT_Load_Char(face->face, spec.character, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    // The shift must precede `FT_Get_Glyph`, which copies the outline.
    FT_Outline_Translate(&face->face->glyph->outline, spec.shift, 0);
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->face->glyph, &glyph) != 0) {
        return {};
    }
    if (spec.spread > 0) {
        FT_Stroker_Set(face->stroker, spec.spread, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border alone, which renders as a filled, fatter letter, and replaces the
        // old glyph.
        FT_Glyph_StrokeBorder(&glyph, face->stroker, false, true);
    }
    GlyphBitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    // Rendering swaps in the bitmap glyph on success and leaves the outline on failure, so one
    // release is right for both.
    FT_Done_Glyph(glyph);
    const bool needsBlur = spec.blur > 0 && !bitmap.coverage.empty();
    return needsBlur ? blurred(bitmap, static_cast<float>(spec.blur) / GlyphSpec::STEPS_PER_PIXEL) : bitmap;
}

} // namespace engine
