/*
 * Shows the story text in a clipped window and lets the finger scroll it. A touch move shifts the
 * label by the finger's vertical step and the scrollbar's thumb by the opposite step. When the
 * finger lifts, snapBack glides the label back if it was pulled past either end of the text. The
 * buttons share one callback, and the play button exists only if the user's location is home when
 * the popup is built.
 */
#include "screens/popups/StoryPopup.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "model/User.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Rgb STORY_COLOR{140, 88, 34};
constexpr float SNAP_BACK_SECONDS = 0.15F;

} // namespace

StoryPopup* StoryPopup::create(Callback playCallback, const std::string& backgroundImage,
                               const std::string& exitNormalImage, const std::string& exitSelectedImage) {
    return makeAndInit<StoryPopup>(std::move(playCallback), backgroundImage, exitNormalImage, exitSelectedImage);
}

void StoryPopup::init(Callback playCallback, const std::string& backgroundImage, const std::string& exitNormalImage,
                      const std::string& exitSelectedImage) {
    this->playCallback = std::move(playCallback);
    PopupLayer::init(backgroundImage, exitNormalImage, exitSelectedImage);
}

void StoryPopup::addMenuItems() {
    PopupLayer::addMenuItems();
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    const Callback callback = std::bind_front(&StoryPopup::storyMenuItemCallback, this);
    MenuItem* close = addButton(getPopupMenu(), id.storyClose, params.storyClosePosition, callback, 5, STORY_TAG_CLOSE);
    if (User::getInstance()->getLocation() == USER_LOCATION_HOME) {
        addButton(getPopupMenu(), id.storyPlay, params.storyPlayPosition, callback, 4, STORY_TAG_PLAY);
    } else {
        // With no play button beside it, close goes to the middle.
        centerHorizontally(close);
    }
}

void StoryPopup::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    Sprite* panel = getBackgroundSprite();
    addSprite(panel, id.storyRibbon, params.storyRibbonPosition, 1);
    addSprite(panel, id.storyHeader, params.storyHeaderPosition, 2);
    scrollbarSprite = addSprite(panel, id.storyVerScrollbar, params.storyScrollbarPosition, 6);
    // The thumb hangs by its top edge from the top of the scrollbar, which matches text that has
    // not been scrolled.
    const Vec2 trackTop{params.storyScrollbarPosition.x, scrollbarSprite->getBoundingBox().top()};
    thumbSprite = addSprite(panel, id.storyRoller, trackTop, 7, anchor::TOP);
}

void StoryPopup::addLabels() {
    const GameParams& params = *GameParams::getInstance();
    storyLabel = Label::create(Defines::string.story, TEXT_FONT, params.phraseFontSize);
    storyLabel->setColor(STORY_COLOR);
    storyLabel->setDimensions(params.storyTextSize);
    // The top left anchor makes the label's y its top edge, which snapBack relies on.
    storyLabel->setAnchorPoint(anchor::TOP_LEFT);
    storyLabel->setPosition(params.storyTextPosition);

    ClippingNode* window = ClippingNode::create();
    window->setContentSize(params.storyViewportSize);
    window->setAnchorPoint(anchor::CENTER);
    window->setPosition(params.storyViewportPosition);
    window->addChild(storyLabel);
    getBackgroundSprite()->addChild(window);
}

void StoryPopup::storyMenuItemCallback(MenuItem* item) {
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
    const bool isPlay = item->getTag() == STORY_TAG_PLAY;
    if (isPlay && playCallback) {
        playCallback(item);
    } else {
        hide();
    }
    AnythingHelper::analyticsEvent(isPlay ? "Story Play Click" : "Story Close Click");
}

bool StoryPopup::onTouchBegan(const Touch& touch) {
    // A glide still running from snapBack would pull against the finger.
    storyLabel->stopAllActions();
    return PopupLayer::onTouchBegan(touch);
}

void StoryPopup::onTouchMoved(const Touch& touch) {
    if (!isClosing()) {
        storyLabel->setPosition(storyLabel->getPosition() + Vec2(0, touch.getDelta().y));
        moveThumbBy(-touch.getDelta().y);
    }
}

void StoryPopup::onTouchEnded(const Touch& /*touch*/) {
    snapBack();
}

void StoryPopup::onTouchCancelled(const Touch& /*touch*/) {
    snapBack();
}

void StoryPopup::moveThumbBy(float distance) {
    const Rect track = scrollbarSprite->getBoundingBox();
    const Vec2 top = thumbSprite->getPosition() + Vec2(0, distance);
    // A step that would carry the thumb off the track is dropped whole. With a track from 100 to
    // 500 and a thumb 40 high, its top must stay between 140 and 500.
    if (top.y < track.top() && top.y > track.bottom() + thumbSprite->getContentSize().height) {
        thumbSprite->setPosition(top);
    }
}

void StoryPopup::snapBack() {
    const Vec2 start = GameParams::getInstance()->storyTextPosition;
    // At the far end the label's y equals its height, which puts its bottom edge at the bottom of
    // the window. Text shorter than start.y gets start.y for both limits, so it returns to its
    // start and the clamp's bounds never cross.
    const float end = std::max(start.y, storyLabel->getContentSize().height);
    // With a start of 400 and a height of 1000, a y of 1100 comes back to 1000 and one of 350 to
    // 400.
    const Vec2 rest{start.x, std::clamp(storyLabel->getPosition().y, start.y, end)};
    if (rest != storyLabel->getPosition()) {
        storyLabel->runAction(actions::moveTo(SNAP_BACK_SECONDS, rest));
    }
}
