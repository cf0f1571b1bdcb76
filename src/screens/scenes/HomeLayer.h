#pragma once

#include "engine/scene/Scene.h"
#include "screens/scenes/HudLayer.h"

#include <array>

/// The home screen: the logo and the play button above a living harbour.
class HomeLayer : public HudLayer {
public:
    /// The screen fades in over the loading screen, and holds its logo still for that long.
    static constexpr float CROSS_FADE_SECONDS = 1.5F;

    static HomeLayer* create();
    static engine::Scene* createScene();
    HomeLayer() : HudLayer(HudStyle::home()) {}

    void init();
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackPressed() override;

    /// Goes on to the map, or in custom mode asks for the game to play.
    void updateByPlaySelection();

protected:
    void addSprites() override;
    void addMenuItems() override;
    void addActions() override;

private:
    void homeMenuItemCallback(engine::MenuItem* sender);
    void homeSubMenuItemCallback(engine::MenuItem* sender);
    void waveFlag();
    void wiggleShip();

    engine::Sprite* bottomBgSprite = nullptr;
    engine::Sprite* shipWaterSprite = nullptr;
    engine::Sprite* shipSprite = nullptr;
    std::array<engine::Sprite*, 3> shipFlagSprites{};
    engine::Sprite* windmillPropellerSprite = nullptr;
    engine::MenuItem* gameLogoItem = nullptr;
    engine::MenuItem* playItem = nullptr;
    std::size_t flagStep = 0;
    bool shipTapEnabled = true;
    /// While it is on the screen, the back key asks nothing more.
    engine::Handle<engine::Node> quitQuestion;
};
