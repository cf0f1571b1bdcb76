/*
 * Shows the map and its hub as two layers of one scene and keeps plain pointers to both. They are
 * set together and cleared together, so a call that finds one null can do nothing.
 */
#include "app/MapController.h"

#include "engine/app/Director.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "screens/scenes/MapHubLayer.h"
#include "screens/scenes/MapLayer.h"

using namespace engine;

MapController* MapController::getInstance() {
    static MapController instance;
    return &instance;
}

void MapController::showMap() {
    mapLayer = MapLayer::create();
    mapHubLayer = MapHubLayer::create();
    Scene* scene = Scene::createWith(mapLayer);
    scene->addChild(mapHubLayer);
    Director::get().runScene(scene);
}

void MapController::onViewClosed(const MapLayer* view) {
    // Only the current map's closing counts; the hub shares its scene, so its pointer goes too.
    if (view == mapLayer) {
        mapLayer = nullptr;
        mapHubLayer = nullptr;
    }
}

void MapController::showHubLayer(float seconds) {
    if (mapHubLayer != nullptr) {
        mapHubLayer->show(seconds);
    }
}

void MapController::hideHubLayer() {
    if (mapHubLayer != nullptr) {
        mapHubLayer->hide();
    }
}

void MapController::onMapPointSelected(MapPoint* point) {
    if (mapLayer == nullptr) {
        return;
    }
    // With no lives left no game is created, but the map layer is still told of the choice below.
    if (User::getInstance()->getTotalLifes() > 0) {
        MapManager::getInstance()->updateWhenSelected(point);
        GameManager::getInstance()->newGame(point);
    }
    mapLayer->updateWhenCheckpointSelected();
}
