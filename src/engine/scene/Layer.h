#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the size of the visible area, with overridable input handlers.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();

    virtual bool onTouchBegan(const Touch& /*touch*/) { return true; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onKeyPressed(KeyCode /*key*/) {}
    virtual void onKeyReleased(KeyCode /*key*/) {}

protected:
    enum class Input { Share, Swallow };

    /// The handlers above are called only after the layer has asked for them.
    void listenToTouches(Input mode);
    void listenToKeys(Input mode);
};

} // namespace engine
