#include "screens/widgets/NodeHelpers.h"

#include "engine/actions/Actions.h"
#include "resources/Defines.h"

using namespace engine;

namespace {

constexpr Rgba EFFECT_COLOR{52, 26, 7, 255};
constexpr Vec2 SHADOW_OFFSET{0.1F, -0.1F};
constexpr float SHADOW_BLUR = 2;
constexpr float OUTLINE_WIDTH = 1;

template <class T>
T* place(Node* parent, T* node, Vec2 position, int zOrder, Vec2 anchorPoint) {
    node->setAnchorPoint(anchorPoint);
    node->setPosition(position);
    parent->addChild(node, zOrder);
    return node;
}

} // namespace

Sprite* addSprite(Node* parent, const std::string& picture, Vec2 position, int zOrder, Vec2 anchorPoint) {
    return place(parent, Sprite::create(picture), position, zOrder, anchorPoint);
}

Menu* addMenu(Node* parent, int zOrder) {
    Menu* menu = Menu::create();
    parent->addChild(menu, zOrder);
    return menu;
}

ScaleMenuItem* addButton(Menu* menu, const std::string& picture, Vec2 position, MenuItem::Callback callback, int zOrder,
                         int tag, float pressedScale) {
    ScaleMenuItem* button = ScaleMenuItem::create(picture, std::move(callback), pressedScale);
    button->setTag(tag);
    return place(menu, button, position, zOrder, anchor::CENTER);
}

Label* addLabel(Node* parent, const std::string& text, float fontSize, Vec2 position, int zOrder, Vec2 anchorPoint) {
    return place(parent, Label::create(text, DISPLAY_FONT, fontSize), position, zOrder, anchorPoint);
}

Label* addShadowedLabel(Node* parent, const std::string& text, float fontSize, Vec2 position, int zOrder,
                        Vec2 anchorPoint) {
    Label* label = addLabel(parent, text, fontSize, position, zOrder, anchorPoint);
    applyShadow(label);
    return label;
}

void applyShadow(Label* label) {
    label->setShadow(EFFECT_COLOR, SHADOW_OFFSET, SHADOW_BLUR);
}

void applyOutline(Label* label) {
    label->setOutline(EFFECT_COLOR, OUTLINE_WIDTH);
}

void spinForever(Node* node, float secondsPerTurn) {
    constexpr float FULL_TURN = 360;
    node->runAction(actions::repeatForever(actions::rotateBy(secondsPerTurn, FULL_TURN)));
}
