#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    setContentSize(Director::get().getVisibleSize());
}

void Layer::listenToTouches(Input mode) {
    setTouchListener({.onBegan = std::bind_front(&Layer::onTouchBegan, this),
                      .onMoved = std::bind_front(&Layer::onTouchMoved, this),
                      .onEnded = std::bind_front(&Layer::onTouchEnded, this),
                      .onCancelled = std::bind_front(&Layer::onTouchCancelled, this),
                      .swallows = mode == Input::Swallow});
}

void Layer::listenToKeys(Input mode) {
    setKeyListener({.onPressed = std::bind_front(&Layer::onKeyPressed, this),
                    .onReleased = std::bind_front(&Layer::onKeyReleased, this),
                    .swallows = mode == Input::Swallow});
}

} // namespace engine
