#pragma once

#include "engine/scene/Sprite.h"

#include <array>

class MapPoint;

/// The badge of one checkpoint, with the stars earned there. It is faded until it is given its `MapPoint`.
class MapPointSprite : public engine::Sprite {
public:
    static MapPointSprite* create();
    void init();

    /// Shows the checkpoint's stars and opens it.
    void setData(MapPoint* point);
    MapPoint* getData() const { return data; }
    void setEnable(bool enabled);
    bool isEnable() const { return enabled; }

    // The map handles the touches, and tells the badge of a press, a release and a tap.
    void selected();
    void unselected();
    void active();

private:
    void addSprites();
    void mapPointCallback();

    MapPoint* data = nullptr;
    bool enabled = false;
    std::array<engine::Sprite*, 3> starSprites{};
};
