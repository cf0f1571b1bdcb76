#include "engine/text/TextLayout.h"

#include "engine/base/Strings.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

using Letter = TextLayout::Letter;
using Line = std::span<Letter>;

bool isBlank(const Letter& letter) {
    return letter.character == U' ';
}

/// The letters with their advances. Tabs and line feeds become blanks; `paragraphEnds` gets the index after each
/// paragraph.
std::vector<Letter> measure(const std::string& text, Font& font, float fontSize,
                            std::vector<std::size_t>& paragraphEnds) {
    std::vector<Letter> letters;
    int position = 0;
    for (const char32_t character : toUtf32(text)) {
        const bool lineFeed = character == U'\n';
        const char32_t shown = lineFeed || character == U'\t' ? U' ' : character;
        if (!letters.empty() && !isBlank(letters.back())) {
            letters.back().advance += font.getKerning(letters.back().character, shown) * fontSize;
        }
        letters.push_back({shown, position, {0, 0}, lineFeed ? 0 : font.getAdvance(shown) * fontSize});
        position += utf16UnitsOf(character);
        if (lineFeed) {
            paragraphEnds.push_back(letters.size());
        }
    }
    paragraphEnds.push_back(letters.size());
    return letters;
}

/// How many letters go on the first line: whole words if one fits, and the blanks after them.
std::size_t countFitting(Line paragraph, float maxWidth) {
    float width = 0;
    std::size_t wordStart = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += paragraph[i].advance;
        if (isBlank(paragraph[i])) {
            wordStart = i + 1;
        } else if (maxWidth > 0 && width > maxWidth && i > 0) {
            return wordStart > 0 ? wordStart : i;
        }
    }
    return paragraph.size();
}

/// Blanks at the end of a line take no room.
float widthOf(Line line) {
    float x = 0;
    float width = 0;
    for (const Letter& letter : line) {
        x += letter.advance;
        width = isBlank(letter) ? width : x;
    }
    return width;
}

/// The part of the free room that goes before the text. Both kinds of alignment list start, middle and end.
template <class Alignment>
float shareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

} // namespace

TextLayout TextLayout::of(const std::string& text, Font& font, const TextStyle& style) {
    TextLayout layout;
    std::vector<std::size_t> paragraphEnds;
    layout.letters = measure(text, font, style.fontSize, paragraphEnds);

    std::vector<Line> lines;
    std::size_t start = 0;
    for (const std::size_t end : paragraphEnds) {
        do {
            const Line rest = Line(layout.letters).subspan(start, end - start);
            lines.push_back(rest.first(countFitting(rest, style.box.width)));
            start += lines.back().size();
            layout.textSize.width = std::max(layout.textSize.width, widthOf(lines.back()));
        } while (start < end);
    }
    const float lineHeight = font.getLineHeight() * style.fontSize;
    layout.textSize.height = lineHeight * static_cast<float>(lines.size());
    layout.boxSize = {style.box.width > 0 ? style.box.width : layout.textSize.width,
                      style.box.height > 0 ? style.box.height : layout.textSize.height};

    const float top =
        layout.boxSize.height - (layout.boxSize.height - layout.textSize.height) * shareBefore(style.vertical);
    Vec2 pen{0, top - font.getAscent() * style.fontSize};
    for (const Line line : lines) {
        pen.x = (layout.boxSize.width - widthOf(line)) * shareBefore(style.horizontal);
        for (Letter& letter : line) {
            letter.pen = pen;
            pen.x += letter.advance;
        }
        pen.y -= lineHeight;
    }
    return layout;
}

} // namespace engine
