#pragma once

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Font;

/// Text in a TrueType font, anchored at its centre. The node's colour is the colour of the letters.
class Label : public Node {
public:
    /// Never null: a font that cannot be read is reported, and its labels stay empty.
    static Label* create(const std::string& text, const std::string& fontFile, float fontSize);
    Label();
    ~Label() override;

    const std::string& getString() const { return text; }
    /// A new text has no coloured letters.
    void setString(const std::string& text);
    void setFont(const std::string& fontFile, float fontSize);
    float getFontSize() const { return style.fontSize; }
    /// Wraps the lines at the box's width, and makes the box the content size. A side of 0 follows the text.
    void setDimensions(Size box);
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);

    /// A soft halo that reaches `blurRadius` units beyond the letters.
    void setShadow(Rgba color, Vec2 offset, float blurRadius);
    void setOutline(Rgba color, float width);
    void clearEffects();

    /// Gives the letter at a UTF-16 position a colour of its own, in place of the label's.
    void setLetterColor(int position, Rgb color) { letterColors[position] = color; }
    Rgb getLetterColor(int position) const;
    /// The x, in the label's space, of a caret before the letter at a UTF-16 position, or after the last one.
    float getCaretX(int position) const;
    /// The size that the text itself takes up, whatever the box.
    Size getTextSize() const { return layout.textSize; }

protected:
    void draw(const DrawContext& context) override;

private:
    struct Effect {
        Rgba color;
        Vec2 offset{0, 0};
        float spread = 0;
        float blur = 0;
    };
    struct Raster;

    void layOut();
    const Raster& rasterAt(float density);

    std::string text;
    std::shared_ptr<Font> font;
    TextStyle style;
    TextLayout layout;
    std::optional<Effect> shadow;
    std::optional<Effect> outline;
    std::map<int, Rgb> letterColors;
    std::unique_ptr<Raster> raster;
};

} // namespace engine
