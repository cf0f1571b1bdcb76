#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <vector>

namespace engine {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 0;
    /// A side of 0 follows the text.
    Size box;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
};

/// Where each letter of a text stands, in design units from the bottom-left corner of its box.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// In UTF-16 units from the start of the text.
        int position;
        /// The left end of the letter's baseline.
        Vec2 pen;
        float advance;
    };

    static TextLayout of(const std::string& text, Font& font, const TextStyle& style);

    std::vector<Letter> letters;
    Size textSize;
    Size boxSize;
};

} // namespace engine
