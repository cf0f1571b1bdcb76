#pragma once

class MapHubLayer;
class MapLayer;
class MapPoint;

/// Shows the map under its hub, and turns the choice of a checkpoint into the next game.
class MapController {
public:
    static MapController* getInstance();

    void showMap();
    void onViewClosed(const MapLayer* view);

    // These do nothing unless the map is showing.
    void showHubLayer(float seconds);
    void hideHubLayer();
    void onMapPointSelected(MapPoint* point);

private:
    MapController() = default;

    MapLayer* mapLayer = nullptr;
    MapHubLayer* mapHubLayer = nullptr;
};
