#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of one screen. The director runs one at a time.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// A new scene that holds `content`.
    static Scene* createWith(Node* content) {
        Scene* scene = create();
        scene->addChild(content);
        return scene;
    }
};

} // namespace engine
