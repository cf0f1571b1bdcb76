/*
 * Lets the player set up a custom board and hands its size and phrase to CommonController. The
 * size starts from the current game, and plus and minus change it within GameManager's limits.
 * Both a change of size and a change of text end in offerPhrase, which decides what the box shows
 * and whether the play button works. The labels, the play button and the text box must exist
 * before the first update, so init makes its updates last.
 */
#include "screens/popups/CustomGamePopup.h"

#include "app/CommonController.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/widgets/LabelMenuItem.h"
#include "model/GameManager.h"
#include "model/text/StringUtil.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;
using vek::StringUtil;

namespace {

// One character outside this set, such as 0 or a line break, makes checkText refuse the whole
// text.
constexpr const char* PHRASE_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ123456789 ,.!$";
/// Spaces do not count towards a phrase's length, so the box has room for one after every letter.
constexpr int BOX_CHARACTERS_PER_LETTER = 2;
// Lifts the menu and the text box above the panel's sprites and labels, whose orders given here go
// up to 16.
constexpr int Z_CONTROLS = 100;

} // namespace

CustomGamePopup* CustomGamePopup::create(const std::string& backgroundImage, const std::string& exitNormalImage,
                                         const std::string& exitSelectedImage) {
    return makeAndInit<CustomGamePopup>(backgroundImage, exitNormalImage, exitSelectedImage);
}

void CustomGamePopup::init(const std::string& backgroundImage, const std::string& exitNormalImage,
                           const std::string& exitSelectedImage) {
    const Game* game = GameManager::getInstance()->getGame();
    customRow = game->getRow();
    customColumn = game->getColumn();
    // The updates below use sizeLabel, maxCharsLabel and playItem, which the add methods create,
    // so those must have run by the end of this call.
    PopupLayer::init(backgroundImage, exitNormalImage, exitSelectedImage);
    // Must come before updateMaxLengthLabel(), which sets the box's limit and reads its text.
    addTextBoxes();
    updateSizeLabel();
    updateMaxLengthLabel();
}

void CustomGamePopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const GameParams& params = *GameParams::getInstance();
    Menu* menu = getPopupMenu();
    menu->setZOrder(Z_CONTROLS);

    // Minus, plus and play share this callback, which tells them apart by tag. The close button
    // goes straight to PopupLayer's exit callback instead.
    const Callback callback = std::bind_front(&CustomGamePopup::customGameMenuItemCallback, this);
    const auto addSign = [&](const char* sign, Vec2 position, int zOrder, int tag) {
        MenuItem* item = LabelMenuItem::create(Label::create(sign, DISPLAY_FONT, params.symbolFontSize), callback);
        item->setPosition(position);
        menu->addChild(item, zOrder, tag);
    };
    addSign("-", params.customMinusPosition, 9, CUSTOM_TAG_MINUS);
    addSign("+", params.customPlusPosition, 10, CUSTOM_TAG_PLUS);
    addButton(menu, Defines::id.customClose, params.customClosePosition,
              std::bind_front(&PopupLayer::exitMenuItemCallback, this), 6, CUSTOM_TAG_CLOSE);
    // Kept because offerPhrase enables and greys this button as the phrase changes.
    playItem = addButton(menu, Defines::id.customPlay, params.customPlayPosition, callback, 4, CUSTOM_TAG_PLAY);
}

void CustomGamePopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.customRibbon, params.customRibbonPosition);
    addSprite(panel, id.customDashed, params.customDashedPosition, 8);
    // Kept because addLabels centres the size label inside this bar, so the sprites have to be
    // added before the labels.
    boardSizeBarSprite = addSprite(panel, id.customBoardSizeBar, params.customBoardSizeBarPosition, 1);
    addSprite(panel, id.customTextBar, params.customTextBarPosition, 13);
    addSprite(panel, id.customBoardSizeText, params.customBoardSizeTextPosition, 2);
    addSprite(panel, id.customGameText, params.customGameTextPosition, 3);
    addSprite(panel, id.customText, params.customTextPosition, 5);
}

void CustomGamePopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    const float fontSize = params.defaultFontSize;
    // A child of the bar, so its position counts from the bar and not from the panel. The text
    // stays empty until updateSizeLabel() runs at the end of init.
    sizeLabel = addLabel(boardSizeBarSprite, "", fontSize, boardSizeBarSprite->getContentSize().center(), 16);
    addLabel(panel, std::to_string(CUSTOM_MIN_PHRASE_LENGTH), fontSize, params.customMinCharactersLabelPosition, 16);
    maxCharsLabel = addLabel(panel, "", fontSize, params.customMaxCharactersLabelPosition, 15);
}

void CustomGamePopup::addTextBoxes() {
    const GameParams& params = *GameParams::getInstance();
    textBox = TextBox::create(params.customTextBoxSize);
    textBox->setPosition(params.customTextBoxPosition);
    textBox->setPlaceholder("English text only");
    textBox->setDelegate(this);
    getBackgroundSprite()->addChild(textBox, Z_CONTROLS);
}

void CustomGamePopup::onEnter() {
    PopupLayer::onEnter();
    // Opens the box for typing as soon as the popup appears, without a tap on it.
    textBox->beginEditing();
}

void CustomGamePopup::customGameMenuItemCallback(MenuItem* sender) {
    const GameManager* game = GameManager::getInstance();
    const int area = customRow * customColumn;
    switch (sender->getTag()) {
    case CUSTOM_TAG_MINUS:
        // The limit is compared with the area before the step. If maxPlayableSize() is 25, a 4 x 4
        // board (16) may still grow to 5 x 5, and then plus has no further effect.
        if (area > game->minSize()) {
            resizeBoard(-1);
        }
        // Typing goes on after the tap, even when the board was already at its limit.
        textBox->beginEditing();
        break;
    case CUSTOM_TAG_PLUS:
        if (area < game->maxPlayableSize()) {
            resizeBoard(1);
        }
        textBox->beginEditing();
        break;
    case CUSTOM_TAG_PLAY:
        // The text is passed on with its spaces. The button is enabled only while the phrase is
        // long enough, so the length is not tested again here.
        CommonController::getInstance()->onCustomGameSetupFinished(customRow, customColumn, textBox->getText());
        break;
    default:
        break;
    }
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
}

int CustomGamePopup::maxPhraseLength() const {
    return GameManager::getInstance()->maxPlayableChars(customRow * customColumn);
}

void CustomGamePopup::resizeBoard(int step) {
    // Both sides change together, so their difference stays the same: 3 x 4 becomes 4 x 5, and the
    // area goes from 12 to 20.
    customRow += step;
    customColumn += step;
    updateSizeLabel();
    updateMaxLengthLabel();
}

void CustomGamePopup::updateSizeLabel() {
    sizeLabel->setString(format("%d x %d", customRow, customColumn));
}

void CustomGamePopup::updateMaxLengthLabel() {
    const int maxLength = maxPhraseLength();
    maxCharsLabel->setString(std::to_string(maxLength));
    // For a limit of 8 letters the box accepts 16 characters. The exact limit is enforced in
    // offerPhrase.
    textBox->setMaxLength(BOX_CHARACTERS_PER_LETTER * maxLength);
    // Cutting the text first lets it pass the length test on a smaller board. If the limit falls
    // to 5, "monkeys" becomes "monke"; uncut, it would be refused and the longer old phrase put
    // back.
    offerPhrase(textBox->getText().substr(0, maxLength));
}

bool CustomGamePopup::checkText(const std::string& text) {
    // An empty text passes, so the player can clear the box.
    return text.find_first_not_of(PHRASE_CHARACTERS) == std::string::npos;
}

void CustomGamePopup::offerPhrase(const std::string& text) {
    // With a limit of 4, "abc d" is accepted, since the space does not count, and "abcde" is
    // refused.
    const bool isAllowed = checkText(text) && StringUtil::stringLength(text) <= maxPhraseLength();
    textBox->setText(isAllowed ? text : textBox->getBeforeText());
    // Remembers what the box now shows, so the next refused change falls back to the last accepted
    // phrase.
    textBox->setBeforeText(textBox->getText());

    // Tests the text now in the box, not the one offered, because a refused text has just been
    // replaced. "a bc" has 3 letters and leaves the button disabled.
    const bool isPlayable = StringUtil::stringLength(textBox->getText()) >= CUSTOM_MIN_PHRASE_LENGTH;
    playItem->setEnabled(isPlayable);
    playItem->setColor(isPlayable ? colors::WHITE : colors::GREY);
}

void CustomGamePopup::setInitText(const std::string& text) {
    textBox->setPlaceholder("");
    // The text goes through the same checks as typed text, so an unsuitable one leaves the box at
    // its previous phrase.
    offerPhrase(text);
}

void CustomGamePopup::editBoxTextChanged(EditBox* box, const std::string& text) {
    engine::log("editBox %p TextChanged, text: %s ", static_cast<void*>(box), text.c_str());
    // Runs on each change, so a bad character or a letter too many is taken back as it is typed.
    offerPhrase(text);
}

void CustomGamePopup::editBoxEditingDidBegin(EditBox* box) {
    engine::log("editBox %p DidBegin !", static_cast<void*>(box));
}

// Nothing has to be saved here, because the phrase is already updated on every change.
void CustomGamePopup::editBoxEditingDidEnd(EditBox* box) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(box));
}

void CustomGamePopup::editBoxReturn(EditBox* box) {
    engine::log("editBox %p was returned !", static_cast<void*>(box));
}
