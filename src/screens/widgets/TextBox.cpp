#include "screens/widgets/TextBox.h"

#include "engine/scene/NineSliceSprite.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int DEFAULT_MAX_LENGTH = 32;

} // namespace

TextBox* TextBox::create(Size size) {
    return makeAndInit<TextBox>(size);
}

void TextBox::init(Size size) {
    NineSliceSprite* background = NineSliceSprite::create(Defines::id.editboxBg);
    background->setOpacity(0);
    initEditBox(size, background, TEXT_FONT, std::trunc(GameParams::getInstance()->smallFontSize));
    setAnchorPoint(anchor::LEFT);
    setFontColor(colors::WHITE);
    setPlaceholderColor(colors::WHITE);
    setMaxLength(DEFAULT_MAX_LENGTH);
}
