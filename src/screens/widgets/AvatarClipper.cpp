/*
 * Wraps a node in a clipping node that shows it only where a mask is opaque enough, and hangs the
 * result on a parent. The four factories all end in init, differing in whether the mask comes as a
 * picture name and whether the content goes into a menu first.
 */
#include "screens/widgets/AvatarClipper.h"

#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float MASK_ALPHA_THRESHOLD = 0.05F;
constexpr int Z_CLIPPER = 1;

} // namespace

AvatarClipper* AvatarClipper::create(Node* parent, Node* content, const std::string& maskImage) {
    return create(parent, content, Sprite::create(maskImage));
}

AvatarClipper* AvatarClipper::create(Node* parent, Node* content, Node* mask) {
    return makeAndInit<AvatarClipper>(parent, content, mask, false);
}

AvatarClipper* AvatarClipper::createWithMenuItem(Node* parent, MenuItem* item, const std::string& maskImage) {
    return createWithMenuItem(parent, item, Sprite::create(maskImage));
}

AvatarClipper* AvatarClipper::createWithMenuItem(Node* parent, MenuItem* item, Node* mask) {
    return makeAndInit<AvatarClipper>(parent, item, mask, true);
}

void AvatarClipper::init(Node* parent, Node* content, Node* mask, bool isMenuItem) {
    this->parent = parent;
    this->content = content;
    const Size size = content->getContentSize();
    // Mask and content share the middle of a clipper that is as large as the content. For content
    // of 100 by 80 both go to (50, 40), so the mask stays centred whatever its own size.
    mask->setPosition(size.center());
    content->setPosition(size.center());

    clipper = ClippingNode::create();
    clipper->setContentSize(size);
    clipper->setAnchorPoint(anchor::CENTER);
    clipper->setAlphaThreshold(MASK_ALPHA_THRESHOLD);
    clipper->setStencil(mask);
    parent->addChild(clipper, Z_CLIPPER);
    if (isMenuItem) {
        addMenu(clipper)->addChild(content);
    } else {
        clipper->addChild(content);
    }
}
