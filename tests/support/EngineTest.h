#pragma once

#include "engine/scene/Sprite.h"
#include "support/EngineDriver.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>

#include <ostream>

namespace engine {

inline void PrintTo(Rgba color, std::ostream* out) {
    *out << testing::PrintToString(std::tuple<int, int, int, int>(color.r, color.g, color.b, color.a));
}

} // namespace engine

MATCHER_P(IsAt, expected, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - expected.x) < 0.01F && std::abs(arg.y - expected.y) < 0.01F;
}

/// The engine alone, running an empty scene of 320 x 480 units with one pixel to a unit.
struct EngineTest : testing::Test {
    /// Adds a plain rectangle of colour.
    static engine::Sprite* addBox(engine::Node& parent, engine::Rect rect, engine::Rgb color = engine::colors::WHITE,
                                  int zOrder = 0) {
        engine::Sprite* box = engine::Sprite::create();
        box->setAnchorPoint(engine::anchor::BOTTOM_LEFT);
        box->setPosition(rect.origin);
        box->setContentSize(rect.size);
        box->setColor(color);
        parent.addChild(box, zOrder);
        return box;
    }

    TemporaryDataFolder folder;
    EngineDriver driver;
    engine::Scene& scene = driver.startEmptyScene();
};
