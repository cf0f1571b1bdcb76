/*
 * Lays out text in units that do not depend on the screen, then turns it into atlas glyphs for one
 * pixel density when drawn. Changes to text, font or box go through `layOut`, which also drops the
 * glyphs; changes to effects drop just the glyphs. Letter colours are looked up while drawing and
 * need neither.
 */
#include "engine/text/Label.h"

#include "engine/scene/DrawContext.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Letters are placed to a third of a pixel, or small text would be spaced unevenly.
constexpr float PEN_STEPS = 3;
/// A shadow is the letter fattened and then blurred, by these parts of its reach. A blur alone is too faint to read by.
constexpr float SHADOW_SPREAD = 0.4F;
constexpr float SHADOW_BLUR = 0.3F;

// Half a pixel becomes 32 steps.
int inSteps(float pixels) {
    return static_cast<int>(std::lround(pixels * GlyphSpec::STEPS_PER_PIXEL));
}

} // namespace

/// The label's glyphs at one pixel density, in pixels from its origin and in drawing order.
struct Label::Raster {
    struct Piece {
        GlyphAtlas::Glyph glyph;
        int position;
        /// Set for the pieces of a shadow or an outline.
        std::optional<Rgba> effectColor;
    };

    // The density the pieces were made for; `rasterAt` compares it to decide whether they can be
    // used again.
    float density = 0;
    std::vector<Piece> pieces;
};

Label* Label::create(const std::string& text, const std::string& fontFile, float fontSize) {
    auto* label = make<Label>();
    // Set directly, so that the text is laid out once, by `setFont`.
    label->text = text;
    label->setFont(fontFile, fontSize);
    return label;
}

Label::Label() {
    setAnchorPoint(anchor::CENTER);
}

// Defined here because `Raster` must be complete to be deleted.
Label::~Label() = default;

void Label::setString(const std::string& text) {
    // The colours go even when the text stays the same.
    letterColors.clear();
    if (this->text != text) {
        this->text = text;
        layOut();
    }
}

void Label::setFont(const std::string& fontFile, float fontSize) {
    font = Font::load(fontFile);
    style.fontSize = fontSize;
    layOut();
}

void Label::setDimensions(Size box) {
    style.box = box;
    layOut();
}

void Label::setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
    style.horizontal = horizontal;
    style.vertical = vertical;
    layOut();
}

void Label::setShadow(Rgba color, Vec2 offset, float blurRadius) {
    // A radius of 10 gives a spread of 4 and a deviation of 3, so the halo reaches 10 at two
    // deviations.
    shadow = Effect{color, offset, blurRadius * SHADOW_SPREAD, blurRadius * SHADOW_BLUR};
    raster.reset();
}

void Label::setOutline(Rgba color, float width) {
    outline = Effect{color, {0, 0}, width, 0};
    raster.reset();
}

void Label::clearEffects() {
    shadow.reset();
    outline.reset();
    raster.reset();
}

Rgb Label::getLetterColor(int position) const {
    const auto found = letterColors.find(position);
    return found == letterColors.end() ? getColor() : found->second;
}

float Label::getCaretX(int position) const {
    // The search relies on the letters being in order of position. A position inside a surrogate
    // pair finds the letter after it: if a pair starts at 1, position 2 gives the letter at 3.
    const auto next = std::ranges::lower_bound(layout.letters, position, {}, &TextLayout::Letter::position);
    if (next != layout.letters.end()) {
        return next->pen.x;
    }
    return layout.letters.empty() ? 0 : layout.letters.back().pen.x + layout.letters.back().advance;
}

void Label::layOut() {
    // Without a font the layout has no letters, which is why `rasterAt` can use the font unchecked
    // inside its loop.
    layout = font ? TextLayout::of(text, *font, style) : TextLayout{};
    setContentSize(layout.boxSize);
    raster.reset();
}

const Label::Raster& Label::rasterAt(float density) {
    // One density is kept at a time, so a label whose scale changes is built anew.
    if (raster && raster->density == density) {
        return *raster;
    }
    raster = std::make_unique<Raster>();
    raster->density = density;

    const auto addLetters = [&](const std::optional<Effect>& effect) {
        const Effect shape = effect.value_or(Effect{});
        for (const TextLayout::Letter& letter : layout.letters) {
            const Vec2 pen = (letter.pen + shape.offset) * density;
            // A pen at 10.4 goes to 10.333: the fraction becomes a shift of 21 steps in the glyph,
            // and the whole 10 is added to its bounds below. A letter therefore needs at most a
            // few versions in the atlas.
            const float x = std::round(pen.x * PEN_STEPS) / PEN_STEPS;
            GlyphAtlas::Glyph glyph = GlyphAtlas::get().find(
                *font, {letter.character, inSteps(style.fontSize * density), inSteps(x - std::floor(x)),
                        inSteps(shape.spread * density), inSteps(shape.blur * density)});
            // Blanks have no page and are left out, so `draw` can use a piece's page without a
            // check.
            if (glyph.page) {
                glyph.bounds.origin +=
                    Vec2(std::floor(x), std::round(letter.pen.y * density) + std::round(shape.offset.y * density));
                raster->pieces.push_back(
                    {std::move(glyph), letter.position, effect ? std::optional(shape.color) : std::nullopt});
            }
        }
    };
    // What is added first is drawn first: the shadow lies under the outline, and both under the
    // letters.
    for (const std::optional<Effect>& effect : {shadow, outline}) {
        if (effect) {
            addLetters(effect);
        }
    }
    // These pieces carry no colour, so that `draw` asks for the letter's current one.
    addLetters(std::nullopt);
    return *raster;
}

void Label::draw(const DrawContext& context) {
    const Transform& transform = context.transform;
    // Glyphs can lie texel on pixel when the label is at rest, upright and scaled alike both ways.
    // They are then made at that very scale, and the origin is rounded to a whole pixel. Otherwise
    // they are made at the context's density and scaled back to units before the transform
    // applies.
    const bool sharp = !context.inMotion && transform.isUpright() && transform.xAxis.x == transform.yAxis.y;
    const auto fit = sharp ? DrawList::Fit::OnPixels : DrawList::Fit::Loose;
    const float density = sharp ? transform.xAxis.x : context.density;
    const Transform toScreen =
        sharp ? Transform{.origin = glm::floor(transform.origin + 0.5F)} : transform * Transform::scaling(1 / density);

    for (const auto& [glyph, position, effectColor] : rasterAt(density).pieces) {
        // A shadow or outline keeps its own colour, whatever the colour of its letter.
        const Rgba color = context.tint * effectColor.value_or(withAlpha(getLetterColor(position)));
        context.list.addQuad({glyph.page, glyph.page->getSize(), fit}, toScreen, glyph.bounds, glyph.texels, color,
                             context.clip);
    }
}

} // namespace engine
