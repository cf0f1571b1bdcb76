#pragma once

#include "screens/scenes/MainGameLayer.h"

/// The game screen of the later checkpoints. Its scenery has other shapes, and so other places.
class SnowLayer : public MainGameLayer {
public:
    static SnowLayer* create();
    static engine::Scene* createScene();

    void init() override;

protected:
    const char* getScreenName() const override { return "Main Game Snow"; }

private:
    void resortViews();
};
