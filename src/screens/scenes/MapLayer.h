#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

#include <array>

class ContainerLayer;
class MapPointSprite;

/// The map that the player drags about: four pictures, the route across them, its checkpoints and Jack's marker.
class MapLayer : public engine::ScrollView {
public:
    static MapLayer* create();
    static engine::Scene* createScene();

    void init();
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

    /// Asks whether to play the checkpoint or, without lives, invites the player to earn some.
    void updateWhenCheckpointSelected();

private:
    static constexpr int NUMBER_OF_POINTS = 26;
    enum PointState { POINT_STATE_SELECTED = 1, POINT_STATE_UNSELECTED, POINT_STATE_ACTIVE };

    void addLayers();
    void addSprites();
    void addMapLineSprites();
    void addDecorations();
    /// `positions` are in the space of the part; `numbers` says whose they are.
    template <std::size_t COUNT>
    void addMapPointSprites(int part, const std::array<engine::Vec2, COUNT>& positions,
                            const std::array<int, COUNT>& numbers);
    /// Parts are numbered from 1.
    engine::Sprite* mapPart(int number) const { return mapParts.at(number - 1); }
    MapPointSprite* selectedPoint() const;

    void moveToSavedPoint();
    /// Scrolls the screen point `from` to the centre, and makes the marker jump to the map point `to`.
    void travel(engine::Vec2 from, engine::Vec2 to);
    void checkTouchedPoint(engine::Vec2 pointInPart1);
    void changeSelectedPointState(PointState state);

    ContainerLayer* containerLayer = nullptr;
    /// The first lies at the container's origin, and is the parent of everything else.
    std::array<engine::Sprite*, 4> mapParts{};
    std::array<MapPointSprite*, NUMBER_OF_POINTS> mapPoints{};
    engine::Sprite* checkedSprite = nullptr;
    MapPointSprite* touchedPoint = nullptr;
    bool isMoving = false;
    bool isJumping = false;
};
