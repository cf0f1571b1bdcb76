#pragma once

#include "engine/scene/Scene.h"
#include "screens/scenes/CommonLayer.h"

#include <array>

/// The screen between screens: the logos and three filling dots, until it hands over to its target.
class LoadingLayer : public CommonLayer {
public:
    static LoadingLayer* create();
    static engine::Scene* createScene();

    void init();
    void onEnter() override;

    // Each changes to its screen after `delay` seconds.
    void showHome(float delay);
    void showMap(float delay);
    void showMainGame(float delay);

protected:
    void addSprites() override;
    void addActions() override;

private:
    void stepDots();

    std::array<engine::Sprite*, 3> dotSprites{};
    /// How many dots the next step shows.
    std::size_t visibleDots = 0;
};
