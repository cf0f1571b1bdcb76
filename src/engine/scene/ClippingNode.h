#pragma once

#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// Shows its children only where its stencil draws or, without a stencil, inside its content rectangle.
class ClippingNode : public Node {
public:
    static ClippingNode* create() { return make<ClippingNode>(); }

    /// The stencil lies in this node's space, and is not itself seen.
    void setStencil(Node* stencil) { this->stencil = stencil; }
    /// Only the stencil's pixels whose alpha (0 to 1) is above the threshold count. Without one, all of them do.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

protected:
    void drawTree(const DrawContext& context) override;

private:
    Handle<Node> stencil;
    std::optional<float> alphaThreshold;
};

} // namespace engine
