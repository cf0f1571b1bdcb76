/*
 * Puts two bars over the map, slides them in for a limited time and out again. Each show moves
 * both bars and then starts a tagged timer that ends in hide, which also closes the pop-outs. The
 * two click callbacks first act on the tag of the pressed item and then show the bars again, so
 * the time runs from the latest click. Texts, menus and pop-outs are children of the bars and
 * travel with them.
 */
#include "screens/scenes/MapHubLayer.h"

#include "app/LoadingController.h"
#include "engine/actions/Actions.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/VisibleRect.h"
#include "screens/ZOrder.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

constexpr int HUB_AUTO_HIDE_ACTION_TAG = 3005;
constexpr float SECONDS_SHOWN_AT_FIRST = 2;
constexpr float SECONDS_SHOWN_AFTER_CLICK = 5;
constexpr float SLIDE_SECONDS = 0.35F;
constexpr float SHOWN_DEPTH = 0.5F;
constexpr float HIDDEN_DEPTH = -1;

// Drops a slide that is still under way, or two moves would pull the bar in opposite directions.
void slide(Node* bar, float y) {
    bar->stopAllActions();
    bar->runAction(actions::moveTo(SLIDE_SECONDS, {bar->getPosition().x, y}));
}

} // namespace

MapHubLayer* MapHubLayer::create() {
    return makeAndInit<MapHubLayer>();
}

Scene* MapHubLayer::createScene() {
    return Scene::createWith(create());
}

void MapHubLayer::init() {
    initHud("", std::bind_front(&MapHubLayer::mapHubMenuItemCallback, this),
            std::bind_front(&MapHubLayer::mapSubMenuItemCallback, this));
    // This uses both bars at once, so they must have been built by now.
    show(SECONDS_SHOWN_AT_FIRST);
}

void MapHubLayer::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();

    bottomBar = addSprite(this, id.mapHubBottom, params.mapHubBottomPosition);
    topBar = addSprite(this, id.mapHubTop, params.mapHubTopPosition);
    addSprite(bottomBar, id.mapHubInfoText, params.mapHubInfoTextPosition, 10);
    addSprite(bottomBar, id.mapHubSettingText, params.mapHubSettingTextPosition, 11);
    addPopOutPanels(bottomBar);
}

void MapHubLayer::addMenuItems() {
    Menu* topMenu = addMenu(topBar);
    MenuItem* back = addMainButton(topMenu, Defines::id.mapHubBack, GameParams::getInstance()->mapHubBackPosition, 5,
                                   MENU_TAG_BACK_HOME);
    back->setAnchorPoint(anchor::LEFT);
    addHeartContainer(topMenu);
    addPopOutButtons(addMenu(bottomBar, Z_ORDER_MENU));
    addSubMenuItems();
}

void MapHubLayer::show(float seconds) {
    slideBars(SHOWN_DEPTH);
    runAction(actions::after(seconds, [this] { hide(); }), HUB_AUTO_HIDE_ACTION_TAG);
}

void MapHubLayer::hide() {
    closeAllSubMenuItem();
    slideBars(HIDDEN_DEPTH);
}

// With a bar 100 high and the top edge at 640, depth 0.5 puts the top bar's middle at 590, flush
// with the edge, and depth -1 puts it at 740, wholly outside.
void MapHubLayer::slideBars(float depth) {
    // Any move cancels the pending hide, so an earlier timer cannot cut a later show short. It has
    // to happen before show starts its own timer, which bears the same tag.
    stopActionByTag(HUB_AUTO_HIDE_ACTION_TAG);
    slide(topBar, VisibleRect::top().y - depth * topBar->getContentSize().height);
    slide(bottomBar, VisibleRect::bottom().y + depth * bottomBar->getContentSize().height);
}

void MapHubLayer::onBackPressed() {
    LoadingController::getInstance()->handleBackToHome();
    sendEvent("Virtual Back Home Click");
}

void MapHubLayer::mapHubMenuItemCallback(MenuItem* sender) {
    if (sender->getTag() == MENU_TAG_BACK_HOME) {
        LoadingController::getInstance()->handleBackToHome();
        sendEvent("Back Home Click");
    }
    handleMenuClick(sender->getTag());
    show(SECONDS_SHOWN_AFTER_CLICK);
}

void MapHubLayer::mapSubMenuItemCallback(MenuItem* sender) {
    handleSubMenuClick(sender->getTag());
    show(SECONDS_SHOWN_AFTER_CLICK);
}
