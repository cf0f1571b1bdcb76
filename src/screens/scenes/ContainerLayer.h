#pragma once

#include "engine/scene/Layer.h"

/// What the map's scroll view moves. However it is moved, it never shows anything beyond its edges.
class ContainerLayer : public engine::Layer {
public:
    static ContainerLayer* create() { return engine::make<ContainerLayer>(); }

    void setPosition(engine::Vec2 position) override { Layer::setPosition(withinEdges(position)); }
    /// The position nearest to `position` at which the layer covers the screen.
    engine::Vec2 withinEdges(engine::Vec2 position) const;
};
