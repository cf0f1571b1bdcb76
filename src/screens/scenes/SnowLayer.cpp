/*
 * Builds the ordinary game screen and then moves five pieces of its scenery. The base init has to
 * run first, because resortViews uses sprites that are inherited from that class.
 */
#include "screens/scenes/SnowLayer.h"

#include "resources/GameParams.h"

SnowLayer* SnowLayer::create() {
    return engine::makeAndInit<SnowLayer>();
}

engine::Scene* SnowLayer::createScene() {
    return engine::Scene::createWith(create());
}

void SnowLayer::init() {
    MainGameLayer::init();
    resortViews();
}

void SnowLayer::resortViews() {
    const GameParams& params = *GameParams::getInstance();
    topBgSprite->setPosition(params.snowTopBgPosition);
    topTree1Sprite->setPosition(params.snowTopTree1Position);
    topTree2Sprite->setPosition(params.snowTopTree2Position);
    bottomBgSprite->setPosition(params.snowBottomBgPosition);
    treeBottomSprite->setPosition(params.snowTreeBottomPosition);
}
