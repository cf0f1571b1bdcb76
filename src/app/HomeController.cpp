/*
 * Remembers the home layer that it last showed, so that "play" can reach it. The pointer is
 * dropped when that layer reports that it has closed.
 */
#include "app/HomeController.h"

#include "engine/app/Director.h"
#include "screens/scenes/HomeLayer.h"

using namespace engine;

HomeController* HomeController::getInstance() {
    static HomeController instance;
    return &instance;
}

void HomeController::showHomeView() {
    homeLayer = HomeLayer::create();
    Director::get().runScene(Scene::createWith(homeLayer), HomeLayer::CROSS_FADE_SECONDS);
}

void HomeController::onPlaySelected() {
    if (homeLayer != nullptr) {
        homeLayer->updateByPlaySelection();
    }
}

void HomeController::onViewClosed(const HomeLayer* view) {
    // If a newer home layer has already replaced this one, its pointer must stay.
    if (view == homeLayer) {
        homeLayer = nullptr;
    }
}
