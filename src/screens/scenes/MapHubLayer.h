#pragma once

#include "engine/scene/Scene.h"
#include "screens/scenes/HudLayer.h"

/// The two bars over the map. They slide in when the player does something, and out again by themselves.
class MapHubLayer : public HudLayer {
public:
    static MapHubLayer* create();
    static engine::Scene* createScene();
    MapHubLayer() : HudLayer(HudStyle::mapHub()) {}

    void init();
    void onBackPressed() override;

    /// Slides the bars in, to stay for `seconds` from now whatever was asked before.
    void show(float seconds);
    void hide();

protected:
    void addSprites() override;
    void addMenuItems() override;

private:
    void mapHubMenuItemCallback(engine::MenuItem* sender);
    void mapSubMenuItemCallback(engine::MenuItem* sender);
    void closeAllSubMenuItem() const { closePopOuts(); }
    /// Moves the middle of each bar to `depth` of its heights inside its edge of the screen.
    void slideBars(float depth);

    engine::Sprite* bottomBar = nullptr;
    engine::Sprite* topBar = nullptr;
};
