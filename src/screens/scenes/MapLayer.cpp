/*
 * Builds a scrolling map out of four pictures and lets the player pick a checkpoint on it. Route
 * lines, badges and the marker all hang on part 1, so they share one coordinate space with the
 * touch test. A touch that begins on an opened badge is remembered in touchedPoint until the touch
 * ends, moves away or is cancelled. A tap scrolls the map, makes the marker jump and activates the
 * badge. The parts must be placed before anything is put on them, and the badges must exist before
 * the marker.
 */
#include "screens/scenes/MapLayer.h"

#include "app/LoadingController.h"
#include "app/MapController.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/VisibleRect.h"
#include "screens/ZOrder.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/ContainerLayer.h"
#include "screens/scenes/Invitation.h"
#include "screens/scenes/MapPointSprite.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"

#include <glm/common.hpp>

#include <algorithm>

using namespace engine;

namespace {

/// A picture that lies on one of the map's parts.
struct Placement {
    // Counted from 1, as mapPart expects.
    int part;
    // Pointers to members let the tables be compile-time constants, while the names and positions
    // are read from Id and GameParams only when the sprites are made.
    std::string Id::*picture;
    Vec2 GameParams::*position;
    int zOrder = 0;
};

/// The first leads from checkpoint 1 to checkpoint 2, and so on.
constexpr Placement ROUTE_LINES[]{
    {4, &Id::mapLine1, &GameParams::mapLine1Position},   {1, &Id::mapLine2, &GameParams::mapLine2Position},
    {1, &Id::mapLine3, &GameParams::mapLine3Position},   {1, &Id::mapLine4, &GameParams::mapLine4Position},
    {1, &Id::mapLine5, &GameParams::mapLine5Position},   {1, &Id::mapLine6, &GameParams::mapLine6Position},
    {1, &Id::mapLine7, &GameParams::mapLine7Position},   {1, &Id::mapLine8, &GameParams::mapLine8Position},
    {1, &Id::mapLine9, &GameParams::mapLine9Position},   {2, &Id::mapLine10, &GameParams::mapLine10Position},
    {2, &Id::mapLine11, &GameParams::mapLine11Position}, {2, &Id::mapLine12, &GameParams::mapLine12Position},
    {2, &Id::mapLine13, &GameParams::mapLine13Position}, {1, &Id::mapLine14, &GameParams::mapLine14Position},
    {1, &Id::mapLine15, &GameParams::mapLine15Position}, {4, &Id::mapLine16, &GameParams::mapLine16Position},
    {3, &Id::mapLine17, &GameParams::mapLine17Position}, {3, &Id::mapLine18, &GameParams::mapLine18Position},
    {4, &Id::mapLine19, &GameParams::mapLine19Position}, {4, &Id::mapLine20, &GameParams::mapLine20Position},
    {3, &Id::mapLine21, &GameParams::mapLine21Position}, {3, &Id::mapLine22, &GameParams::mapLine22Position},
    {3, &Id::mapLine23, &GameParams::mapLine23Position}, {4, &Id::mapLine24, &GameParams::mapLine24Position},
    {4, &Id::mapLine25, &GameParams::mapLine25Position},
};

// These hang on their own part, not on part 1, so a position needs no shift and the order counts
// among the children of that part. The propeller at 11 turns between the windmill at 10 and the
// tree at 12.
constexpr Placement DECORATIONS[]{
    {1, &Id::mapPart1Dinosaur, &GameParams::mapPart1DinosaurPosition, 1},
    {1, &Id::mapPart1Windmill, &GameParams::mapPart1WindmillPosition, 10},
    {1, &Id::mapPart1WindmillPropeller, &GameParams::mapPart1WindmillPropellerPosition, 11},
    {1, &Id::mapPart1WindmillPropellerTree, &GameParams::mapPart1WindmillPropellerTreePosition, 12},
    {2, &Id::mapPart2ShipBot, &GameParams::mapPart2ShipBotPosition, 5},
    {2, &Id::mapPart2Whale, &GameParams::mapPart2WhalePosition, 6},
    {2, &Id::mapPart2Dolphin, &GameParams::mapPart2DolphinPosition, 7},
    {3, &Id::mapPart3ShipTop, &GameParams::mapPart3ShipTopPosition, 7},
    {3, &Id::mapPart3Shark, &GameParams::mapPart3SharkPosition, 8},
};

// Badges lie above the decorations of part 1, which go up to 12, and the marker lies above the
// badges.
constexpr int Z_CHECKPOINT = 50;
constexpr int Z_MARKER = 100;
constexpr std::uint8_t CLOSED_LINE_OPACITY = 90;
constexpr float NUMBER_FONT_SIZE = 13;
constexpr Rgb NUMBER_COLOR{0, 102, 153};

constexpr float PROPELLER_TURN_SECONDS = 1.5F;
constexpr float TRAVEL_SECONDS = 0.5F;
constexpr float JUMP_HEIGHT = 15;
// Longer than TRAVEL_SECONDS, so the question comes about 0.15 seconds after the marker has
// landed.
constexpr float CONFIRMATION_DELAY = 0.65F;
constexpr int CONFIRMATION_ACTION_TAG = 3006;
constexpr float HUB_SECONDS_AFTER_TOUCH = 1;
constexpr float HUB_SECONDS_AFTER_TAP = 3;

} // namespace

MapLayer* MapLayer::create() {
    return makeAndInit<MapLayer>();
}

Scene* MapLayer::createScene() {
    return Scene::createWith(create());
}

void MapLayer::init() {
    addLayers();
    addSprites();

    containerLayer = ContainerLayer::create();
    // Part 3 is the top right one, so its right and top edges are those of the whole map. With
    // four parts of 1000 by 700 the content becomes 2000 by 1400.
    const Rect topRightPart = mapPart(3)->getBoundingBox();
    containerLayer->setContentSize({topRightPart.right(), topRightPart.top()});
    initScrollView(VisibleRect::getVisibleRect().size, containerLayer);
    setDirection(Direction::Both);
    setBounceable(true);
    // The other parts are children of part 1 and come along with it.
    addChild(mapPart(1));

    // Comes last because it needs the container, the badges and the marker.
    moveToSavedPoint();
}

void MapLayer::onEnter() {
    ScrollView::onEnter();
    GameManager* game = GameManager::getInstance();
    AnythingHelper::unlockAchievement(game->getAchievement());
    // Cleared once it has been handed over, so that entering the map again does not unlock it a
    // second time.
    game->setAchievement(ACHIEVEMENT_NONE);
    AnythingHelper::analyticsScreen("Map Screen");
}

void MapLayer::onExit() {
    ScrollView::onExit();
    MapController::getInstance()->onViewClosed(this);
}

/// The parts run anticlockwise from the bottom left.
void MapLayer::addLayers() {
    const Id& id = Defines::id;
    Sprite* first = Sprite::create(id.mapPart1Bg);
    const Size firstSize = first->getContentSize();
    // Part 2 stands to the right of part 1, part 3 on top of part 2 and part 4 on top of part 1.
    // The offsets are the sizes of the pictures themselves, and hold because each part is anchored
    // at its bottom left corner.
    Sprite* second = addSprite(first, id.mapPart2Bg, {firstSize.width, 0});
    mapParts = {first, second, addSprite(first, id.mapPart3Bg, {firstSize.width, second->getContentSize().height}),
                addSprite(first, id.mapPart4Bg, {0, firstSize.height})};
    for (Sprite* part : mapParts) {
        part->setAnchorPoint(anchor::BOTTOM_LEFT);
    }
}

// Position i belongs to checkpoint numbers[i]. COUNT is taken from `positions`, so a braced list
// of numbers that is too short is filled up with zeros, and for number 0 the `at` below throws.
template <std::size_t COUNT>
void MapLayer::addMapPointSprites(int part, const std::array<Vec2, COUNT>& positions,
                                  const std::array<int, COUNT>& numbers) {
    for (std::size_t i = 0; i < COUNT; ++i) {
        MapPointSprite* point = MapPointSprite::create();
        point->setAnchorPoint(anchor::TOP);
        // Moves the position from the space of its part to that of part 1. With part 2 at (1000,
        // 0), a badge at (200, 300) goes to (1200, 300).
        point->setPosition(mapPart(part)->getPosition() + positions[i]);
        mapPart(1)->addChild(point, Z_CHECKPOINT);
        mapPoints.at(numbers[i] - 1) = point;

        addLabel(point, std::to_string(numbers[i]), NUMBER_FONT_SIZE, point->getContentSize().center())
            ->setColor(NUMBER_COLOR);

        // A checkpoint without a MapPoint has not been opened. Its badge stays faded and disabled,
        // as init left it.
        if (MapPoint* opened = MapManager::getInstance()->at(numbers[i])) {
            point->setData(opened);
        }
    }
}

void MapLayer::addSprites() {
    addMapLineSprites();
    addDecorations();

    const GameParams& params = *GameParams::getInstance();
    // Together the four lists name each number from 1 to 26 once. That fills every slot of
    // mapPoints, and checkTouchedPoint relies on it when it follows each pointer.
    addMapPointSprites(1, params.mapPart1CheckpointPositions, {2, 3, 4, 5, 6, 7, 8, 9, 13, 15, 16});
    addMapPointSprites(2, params.mapPart2CheckpointPositions, {10, 11, 12, 14});
    addMapPointSprites(3, params.mapPart3CheckpointPositions, {18, 23, 22, 21});
    addMapPointSprites(4, params.mapPart4CheckpointPositions, {17, 19, 20, 24, 25, 26, 1});

    checkedSprite =
        addSprite(mapPart(1), Defines::id.mapChecked, selectedPoint()->getPosition(), Z_MARKER, anchor::TOP);
}

/// Lines cross from part to part, so they are drawn above all four.
void MapLayer::addMapLineSprites() {
    int destination = 2;
    for (const Placement& line : ROUTE_LINES) {
        const Vec2 position = mapPart(line.part)->getPosition() + GameParams::getInstance()->*line.position;
        const bool isOpen = MapManager::getInstance()->at(destination++) != nullptr;
        addSprite(mapPart(1), Defines::id.*line.picture, position)->setOpacity(isOpen ? OPAQUE : CLOSED_LINE_OPACITY);
    }
}

void MapLayer::addDecorations() {
    for (const Placement& decoration : DECORATIONS) {
        Sprite* sprite = addSprite(mapPart(decoration.part), Defines::id.*decoration.picture,
                                   GameParams::getInstance()->*decoration.position, decoration.zOrder);
        // The address of the member tells the propeller from the other decorations, so the table
        // needs no extra flag.
        if (decoration.picture == &Id::mapPart1WindmillPropeller) {
            spinForever(sprite, PROPELLER_TURN_SECONDS);
        }
    }
}

MapPointSprite* MapLayer::selectedPoint() const {
    // Checkpoints count from 1 and the array from 0. There must be a selected checkpoint, since
    // the result is used unchecked.
    return mapPoints.at(MapManager::getInstance()->getSelected()->getIndex() - 1);
}

/// Opens on the screenful that holds the selected checkpoint, and glides from there.
void MapLayer::moveToSavedPoint() {
    const Vec2 point = selectedPoint()->getPosition();
    const Vec2 screen = VisibleRect::rightTop();
    // Divides the map into pages of one screen and turns to the page of the point. On a screen of
    // 960 by 640, the point (2100, 700) lies on page (2, 1), so the container goes to (-1920,
    // -640) and the point appears at (180, 60).
    containerLayer->setPosition(-glm::trunc(point / screen) * screen);
    travel(point + containerLayer->getPosition(), point);
}

// The scroll and the jump have separate flags. A request that comes while one of them is running
// is dropped for that part, not queued.
void MapLayer::travel(Vec2 from, Vec2 to) {
    using namespace actions;

    if (!isMoving) {
        isMoving = true;
        const Vec2 start = containerLayer->getPosition();
        // Shifts the container by the distance from `from` to the centre. With the centre at (480,
        // 320) and `from` at (180, 60), that is (300, 260) before withinEdges has its say.
        const Vec2 end = containerLayer->withinEdges(start + VisibleRect::center() - from);
        containerLayer->runAction(sequence({moveBy(TRAVEL_SECONDS, end - start), call([this] { isMoving = false; })}));
    }
    if (!isJumping) {
        isJumping = true;
        // The marker is a child of part 1, so `to` is a place on the map and does not depend on
        // how far the map has scrolled.
        checkedSprite->runAction(
            sequence({jumpTo(TRAVEL_SECONDS, to, JUMP_HEIGHT, 1), call([this] { isJumping = false; })}));
    }
}

bool MapLayer::onTouchBegan(const Touch& touch) {
    checkTouchedPoint(mapPart(1)->convertToNodeSpace(touch.location));
    MapController::getInstance()->showHubLayer(HUB_SECONDS_AFTER_TOUCH);
    return ScrollView::onTouchBegan(touch);
}

void MapLayer::onTouchEnded(const Touch& touch) {
    // A drag that began on a badge only releases it and selects nothing.
    if (isTouchMoved()) {
        changeSelectedPointState(POINT_STATE_UNSELECTED);
    } else if (touchedPoint != nullptr) {
        // Has to come before the change of state, which clears touchedPoint. The map centres on
        // the finger's place on the screen, while the marker goes to the badge's place on the map.
        travel(touch.location, touchedPoint->getPosition());
        changeSelectedPointState(POINT_STATE_ACTIVE);
    } else {
        MapController::getInstance()->showHubLayer(HUB_SECONDS_AFTER_TAP);
    }
    ScrollView::onTouchEnded(touch);
}

void MapLayer::onTouchCancelled(const Touch& touch) {
    changeSelectedPointState(POINT_STATE_UNSELECTED);
    ScrollView::onTouchCancelled(touch);
}

// Only the first badge whose box holds the point is considered. If that one is closed,
// touchedPoint stays as it was.
void MapLayer::checkTouchedPoint(Vec2 pointInPart1) {
    const auto* hit = std::ranges::find_if(mapPoints, [pointInPart1](const MapPointSprite* point) {
        return point->getBoundingBox().contains(pointInPart1);
    });
    if (hit != mapPoints.end() && (*hit)->isEnable()) {
        touchedPoint = *hit;
        changeSelectedPointState(POINT_STATE_SELECTED);
    }
}

void MapLayer::changeSelectedPointState(PointState state) {
    // Drags and cancelled touches come here too when no badge was pressed.
    if (touchedPoint == nullptr) {
        return;
    }
    switch (state) {
    case POINT_STATE_SELECTED:
        touchedPoint->selected();
        break;
    case POINT_STATE_UNSELECTED:
        // The member is emptied before the badge is called, so whatever the call sets off no
        // longer finds a pressed badge. The case below does the same.
        std::exchange(touchedPoint, nullptr)->unselected();
        break;
    case POINT_STATE_ACTIVE:
        std::exchange(touchedPoint, nullptr)->active();
        break;
    }
}

void MapLayer::updateWhenCheckpointSelected() {
    // Without a life the question is not scheduled at all, and the invitation takes its place.
    if (User::getInstance()->getTotalLifes() < 1) {
        showInvitation(getParent());
        return;
    }

    const auto confirm = [this] {
        const auto accept = [](MenuItem*) { LoadingController::getInstance()->handleWaitingForMainGame(); };
        getParent()->addChild(SmallPopup::create("Conquer this challenge?", accept), Z_ORDER_ALERT);
    };
    // However many checkpoints are tapped in a row, the question is asked once, about the last.
    stopActionByTag(CONFIRMATION_ACTION_TAG);
    runAction(actions::after(CONFIRMATION_DELAY, confirm), CONFIRMATION_ACTION_TAG);
}
