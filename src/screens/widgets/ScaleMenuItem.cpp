#include "screens/widgets/ScaleMenuItem.h"

#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

void addCentered(Node* look, Node* overlay) {
    overlay->setPosition(look->getContentSize().center());
    look->addChild(overlay);
}

} // namespace

ScaleMenuItem* ScaleMenuItem::create(const std::string& image, Callback callback, float pressedScale) {
    return makeAndInit<ScaleMenuItem>(image, std::move(callback), pressedScale);
}

ScaleMenuItem* ScaleMenuItem::create(const std::string& image, float pressedScale) {
    return create(image, {}, pressedScale);
}

void ScaleMenuItem::init(const std::string& image, Callback callback, float pressedScale) {
    this->pressedScale = pressedScale;
    setLooks(Sprite::create(image), createPressedPicture(image), nullptr);
    setCallback(std::move(callback));
}

void ScaleMenuItem::addChild(const std::string& image) {
    addCentered(getNormalLook(), Sprite::create(image));
    addCentered(getSelectedLook(), createPressedPicture(image));
}

Node* ScaleMenuItem::createPressedPicture(const std::string& image) const {
    Sprite* picture = Sprite::create(image);
    picture->setScale(pressedScale);
    return picture;
}
