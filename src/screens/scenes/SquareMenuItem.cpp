/*
 * Makes a board square that can be pressed once and then shows what its cell holds. The question
 * mark sits on the normal picture and the revealed text on the disabled one, so switching the item
 * between enabled and disabled swaps picture and text together. A press disables the square and
 * reports its cell to the GameController; reset enables it again and reads the text anew.
 */
#include "screens/scenes/SquareMenuItem.h"

#include "app/GameController.h"
#include "engine/scene/Sprite.h"
#include "model/ResourceManager.h"
#include "model/Square.h"
#include "model/text/StringUtil.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

Label* addCentredLabel(Sprite* picture, const std::string& text, float fontSize) {
    return addLabel(picture, text, fontSize, picture->getContentSize().center());
}

} // namespace

SquareMenuItem* SquareMenuItem::create(int index, Square* data) {
    return makeAndInit<SquareMenuItem>(index, data);
}

void SquareMenuItem::init(int index, Square* data) {
    this->index = index;
    this->data = data;
    addSprites();
    setCallback([this](MenuItem*) { menuitemCallback(); });
}

void SquareMenuItem::shrinkTo(float scale) {
    setScale(scale);
    // Undoes the scale inherited from the item: at 0.5 the labels get 2, which makes 1 on the
    // screen. The scale must therefore not be 0.
    questionLabel->setScale(1 / scale);
    revealedLabel->setScale(1 / scale);
}

void SquareMenuItem::reset() {
    // Actions still running could go on changing the square after it has been restored.
    stopAllActions();
    setEnabled(true);
    setOpacity(OPAQUE);
    updateRevealedLabel();
}

void SquareMenuItem::addSprites() {
    const MainGameResource* theme = ResourceManager::getInstance()->getMainGame();
    const GameParams& params = *GameParams::getInstance();

    Sprite* normalSprite = Sprite::create(theme->getSquareNormal());
    questionLabel = addCentredLabel(normalSprite, "?", params.valueFontSize);
    questionLabel->setColor(theme->getQuestionColor());

    Sprite* disabledSprite = Sprite::create(data->isValid() ? theme->getSquareActive() : theme->getSquareDisable());
    // Starts empty because both text and colour depend on the cell, and updateRevealedLabel sets
    // them in one place for here and for reset.
    revealedLabel = addCentredLabel(disabledSprite, "", params.defaultFontSize);
    updateRevealedLabel();

    setLooks(normalSprite, Sprite::create(theme->getSquareActive()), disabledSprite);
}

void SquareMenuItem::updateRevealedLabel() {
    if (data->isValid()) {
        revealedLabel->setString(vek::StringUtil::toUppercase(data->getString()));
        revealedLabel->setColor(ResourceManager::getInstance()->getMainGame()->getCharColor());
    } else {
        revealedLabel->setString("X");
        revealedLabel->setColor(colors::RED);
    }
}

void SquareMenuItem::menuitemCallback() {
    SoundManager::getInstance()->playSound(SOUND_SQUARE_SELECTED);
    // Disabled before the controller hears of it, so the square is already revealed while the
    // selection is handled.
    setEnabled(false);
    GameController::getInstance()->onSquareSelected(data);
}
