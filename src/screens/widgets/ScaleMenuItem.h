#pragma once

#include "engine/widgets/SpriteMenuItem.h"

#include <string>

inline constexpr float PRESSED_SCALE = 0.975F;
/// For large buttons, on which the usual shrinking would be a jolt.
inline constexpr float LARGE_PRESSED_SCALE = 0.985F;

/// The game's picture button: it shrinks a little under the finger.
class ScaleMenuItem : public engine::SpriteMenuItem {
public:
    static ScaleMenuItem* create(const std::string& image, Callback callback, float pressedScale = PRESSED_SCALE);
    /// Without a callback, as a state of a toggle.
    static ScaleMenuItem* create(const std::string& image, float pressedScale = PRESSED_SCALE);
    void init(const std::string& image, Callback callback, float pressedScale);

    using Node::addChild;
    /// Lays a second picture over both looks.
    void addChild(const std::string& image);

private:
    engine::Node* createPressedPicture(const std::string& image) const;

    float pressedScale = PRESSED_SCALE;
};
