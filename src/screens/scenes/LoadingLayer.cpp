/*
 * Shows the logos and a cycling row of dots, and replaces itself with the home, map or game screen
 * after a delay. The caller picks the target through one of the show methods, and nothing is left
 * until one is called. Both the dots and the handover run as actions of this layer.
 */
#include "screens/scenes/LoadingLayer.h"

#include "app/HomeController.h"
#include "app/MapController.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "model/MapManager.h"
#include "model/ResourceManager.h"
#include "model/User.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "screens/scenes/SnowLayer.h"
#include "screens/widgets/NodeHelpers.h"

using namespace engine;

namespace {

constexpr float DOT_STEP_SECONDS = 0.35F;
constexpr float FIRST_DOT_INDENT = 3;
constexpr float DOT_SPACING = 4;
constexpr int LAST_LAND_CHECKPOINT = 13;

/// A custom game, too, takes the theme of the checkpoint that is selected on the map.
void runGameScene() {
    // The last land checkpoint still counts as land: index 13 gives the land theme, 14 the snow
    // theme.
    const bool snow = MapManager::getInstance()->getSelected()->getIndex() > LAST_LAND_CHECKPOINT;
    // Must come before the scene is created, because the game layer asks `ResourceManager` for its
    // pictures while it is being built.
    ResourceManager::getInstance()->setCurrentCategory(snow ? CATEGORY_SNOW : CATEGORY_LAND);
    Director::get().runScene(snow ? SnowLayer::createScene() : MainGameLayer::createScene());
}

} // namespace

LoadingLayer* LoadingLayer::create() {
    return makeAndInit<LoadingLayer>();
}

Scene* LoadingLayer::createScene() {
    return Scene::createWith(create());
}

void LoadingLayer::init() {
    CommonLayer::init(Defines::id.commonBg);
}

void LoadingLayer::onEnter() {
    CommonLayer::onEnter();
    User::getInstance()->setLocation(USER_LOCATION_LOADING);
}

void LoadingLayer::showHome(float delay) {
    runAction(actions::after(delay, [] { HomeController::getInstance()->showHomeView(); }));
}

void LoadingLayer::showMap(float delay) {
    runAction(actions::after(delay, [] { MapController::getInstance()->showMap(); }));
}

void LoadingLayer::showMainGame(float delay) {
    runAction(actions::after(delay, runGameScene));
}

void LoadingLayer::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();
    addSprite(this, id.loadingStudioLogo, params.loadingStudioLogoPosition);
    addSprite(this, id.loadingGameLogo, params.loadingGameLogoPosition);
    addSprite(this, id.loadingText, params.loadingTextPosition);

    // The dots stand 3, 7 and 11 units to the right of the configured position.
    Vec2 position = params.loadingDotsPosition + Vec2(FIRST_DOT_INDENT, 0);
    for (Sprite*& dot : dotSprites) {
        dot = addSprite(this, id.loadingDots, position);
        dot->setVisible(false);
        position.x += DOT_SPACING;
    }
}

void LoadingLayer::addActions() {
    runAction(actions::every(DOT_STEP_SECONDS, [this] { stepDots(); }));
}

void LoadingLayer::stepDots() {
    for (std::size_t i = 0; i < dotSprites.size(); ++i) {
        dotSprites[i]->setVisible(i < visibleDots);
    }
    // The modulus is one more than the number of dots, so the count runs 0, 1, 2, 3 and then (3 +
    // 1) % 4 = 0. With a modulus of 3 the full row would never show.
    visibleDots = (visibleDots + 1) % (dotSprites.size() + 1);
}
