/*
 * Builds a screen in a fixed series of overridable steps and sizes its background to the visible
 * area. The menu is made before addMenuItems runs, so an override can fill getMenu(). A released
 * back key ends up in onBackPressed.
 */
#include "screens/scenes/CommonLayer.h"

#include "resources/VisibleRect.h"
#include "screens/ZOrder.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

/// Enlarges a picture that is too small, by a unit more than it lacks so that rounding leaves no bare line.
float scaleToCover(Size picture, Size area) {
    // A picture without a size would bring a division by zero, so it keeps its scale.
    if (picture.width <= 0 || picture.height <= 0) {
        return 1;
    }
    if (area.width > picture.width) {
        // A picture 800 wide on an area 1279 wide is scaled by 1280 / 800 = 1.6.
        return (area.width + 1) / picture.width;
    }
    return area.height > picture.height ? (area.height + 1) / picture.height : 1;
}

} // namespace

CommonLayer* CommonLayer::create() {
    return makeAndInit<CommonLayer>("");
}

void CommonLayer::init(const std::string& backgroundImage) {
    setBackgroundImage(backgroundImage);
    addBackground();
    addSprites();
    addMenus();
    addMenuItems();
    addLabels();
    addProgressBars();
    addTables();
    addActions();
    listenToKeys(Input::Share);
}

void CommonLayer::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) {
        onBackPressed();
    }
}

Size CommonLayer::getBackgroundSize() const {
    return backGroundSprite != nullptr ? backGroundSprite->getContentSize() : Size{};
}

void CommonLayer::addBackground() {
    if (backgroundImage.empty()) {
        return;
    }
    backGroundSprite = addSprite(this, backgroundImage, VisibleRect::center());
    backGroundSprite->setScale(scaleToCover(getBackgroundSize(), VisibleRect::getVisibleRect().size));
}

void CommonLayer::addMenus() {
    menu = addMenu(this, Z_ORDER_MENU);
}
