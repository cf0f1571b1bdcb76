/*
 * Gives popups their common frame, life cycle and closing. init lays a dark backdrop and the
 * background picture, then calls the virtual building steps in a fixed order. onEnter starts the
 * opening animation, whose end calls onActionShowFinished and so addActions. hide() plays the
 * reverse animation and removes the popup when it ends. Menu and content are children of the
 * picture, so they zoom along with it.
 */
#include "screens/popups/PopupLayer.h"

#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "resources/GameParams.h"
#include "screens/widgets/NodeHelpers.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr std::uint8_t BACKDROP_OPACITY = 150;
/// The backdrop is larger than the screen, so that no rounding leaves a bright edge.
constexpr float BACKDROP_SCALE = 2;
constexpr int Z_EXIT_BUTTON = 1000;
/// The frame around the picture and some air, as a part of its width.
constexpr float TEXT_MARGIN = 0.06F;

constexpr float ANIMATION_SECONDS = 0.1F;
constexpr float CLOSED_SCALE = 0.75F;
constexpr std::uint8_t OPENING_OPACITY = 150;

// Scale and opacity change side by side over 0.1 seconds, and `then` runs only after both have
// finished.
Action* zoomAndFade(float scale, std::uint8_t opacity, std::function<void()> then) {
    return actions::sequence(
        {actions::together({actions::scaleTo(ANIMATION_SECONDS, scale), actions::fadeTo(ANIMATION_SECONDS, opacity)}),
         actions::call(std::move(then))});
}

} // namespace

PopupLayer* PopupLayer::create(const std::string& backgroundImage, const std::string& exitNormalImage,
                               const std::string& exitSelectedImage, Vec2 exitPosition) {
    return makeAndInit<PopupLayer>(backgroundImage, exitNormalImage, exitSelectedImage, exitPosition);
}

void PopupLayer::init(const std::string& backgroundImage, const std::string& exitNormalImage,
                      const std::string& exitSelectedImage, Vec2 exitPosition) {
    this->backgroundImage = backgroundImage;
    this->exitNormalImage = exitNormalImage;
    this->exitSelectedImage = exitSelectedImage.empty() ? exitNormalImage : exitSelectedImage;
    this->exitPosition = exitPosition;

    // The picture must come first because the later steps attach to it. An override of
    // addMenuItems has to call the base version before it uses getPopupMenu(), which is null until
    // then.
    setBackground();
    addMenuItems();
    addSprites();
    addLabels();
    addProgressBars();
    addTables();
    initTouch();
}

void PopupLayer::setBackground() {
    Sprite* backdrop = Sprite::create();
    backdrop->setContentSize(getContentSize() * BACKDROP_SCALE);
    backdrop->setPosition(getContentSize().center());
    backdrop->setColor(colors::BLACK);
    backdrop->setOpacity(BACKDROP_OPACITY);
    // The backdrop is a child of the layer, not of the picture, so show() and hide() do not
    // animate it. It stays until the popup is removed.
    addChild(backdrop);

    // Without a picture an empty sprite still takes its place, since the menu and the animations
    // need a node to work on.
    backgroundSprite = backgroundImage.empty() ? Sprite::create() : Sprite::create(backgroundImage);
    addChild(backgroundSprite);
    setBackgroundPosition(getContentSize().center());
}

void PopupLayer::addMenuItems() {
    popupMenu = addMenu(backgroundSprite);
    if (!exitNormalImage.empty()) {
        MenuItem* exitMenuItem =
            SpriteMenuItem::create(Sprite::create(exitNormalImage), Sprite::create(exitSelectedImage), nullptr,
                                   std::bind_front(&PopupLayer::exitMenuItemCallback, this));
        exitMenuItem->setPosition(exitPosition);
        popupMenu->addChild(exitMenuItem, Z_EXIT_BUTTON);
    }
}

void PopupLayer::onEnter() {
    Layer::onEnter();
    // A button that is being held beneath the popup must not fire.
    Director::get().getEventDispatcher().cancelTouch();
    show();
}

bool PopupLayer::onTouchBegan(const Touch& touch) {
    if (!backgroundSprite->containsWorldPoint(touch.location)) {
        // This calls the virtual hide(), so a subclass's own closing steps run for a touch outside
        // as well.
        hide();
    }
    return true;
}

void PopupLayer::show() {
    backgroundSprite->setScale(CLOSED_SCALE);
    backgroundSprite->setOpacity(OPENING_OPACITY);
    backgroundSprite->runAction(zoomAndFade(1, OPAQUE, [this] { onActionShowFinished(); }));
}

void PopupLayer::hide() {
    // The flag is set and its old value tested in one step, so only the first call starts the
    // animation and the removal.
    if (std::exchange(closing, true)) {
        return;
    }
    popupMenu->setEnabled(false);
    // An opening animation still under way would pull scale and opacity the other way, and its end
    // would call addActions on a closing popup.
    backgroundSprite->stopAllActions();
    backgroundSprite->runAction(zoomAndFade(CLOSED_SCALE, 0, [this] { removeFromParent(); }));
}

void PopupLayer::centerHorizontally(Node* node) const {
    node->setPosition({backgroundSprite->getContentSize().center().x, node->getPosition().y});
}

// On a picture 1000 wide the margin is 60 on each side. A label at x = 300 with a centred anchor
// has 240 on its left and 640 on its right, which allow widths of 480 and 1280, so it must fit
// into 480.
void PopupLayer::keepOnBackground(Label* label) const {
    const float width = backgroundSprite->getContentSize().width;
    const float roomOnLeft = label->getPosition().x - width * TEXT_MARGIN;
    const float roomOnRight = width * (1 - TEXT_MARGIN) - label->getPosition().x;
    const float partOnLeft = label->getAnchorPoint().x;

    float room = width;
    // An anchor on the very edge has no text on one side. Skipping that side also avoids a
    // division by zero.
    if (partOnLeft > 0) {
        room = std::min(room, roomOnLeft / partOnLeft);
    }
    if (partOnLeft < 1) {
        room = std::min(room, roomOnRight / (1 - partOnLeft));
    }
    // A label whose anchor point lies inside the margin can leave no room at all, and then keeps
    // its size.
    if (room > 0) {
        label->shrinkToFit(room);
    }
}

Label* PopupLayer::addMessage(const std::string& text, Vec2 position, int zOrder) {
    Label* label =
        addShadowedLabel(backgroundSprite, text, GameParams::getInstance()->defaultFontSize, position, zOrder);
    label->setAlignment(HorizontalAlignment::Center, VerticalAlignment::Center);
    keepOnBackground(label);
    return label;
}
