#include "engine/scene/ClippingNode.h"

#include "engine/graphics/DrawList.h"
#include "engine/scene/DrawContext.h"

namespace engine {

void ClippingNode::drawTree(const DrawContext& context) {
    if (!stencil) {
        Node::drawTree(context.clippedTo(getContentRect()));
        return;
    }
    using Kind = DrawList::Target::Kind;
    const DrawList::Target outer = context.list.getTarget();
    // The shape of the stencil must not change when the node fades.
    DrawContext stencilContext = context;
    stencilContext.tint = withAlpha(colors::WHITE);

    context.list.setTarget({Kind::AddToStencil, outer.depth, alphaThreshold});
    stencil->visit(stencilContext);
    context.list.setTarget({Kind::Color, outer.depth + 1, std::nullopt});
    Node::drawTree(context);
    context.list.setTarget({Kind::RemoveFromStencil, outer.depth + 1, std::nullopt});
    stencil->visit(stencilContext);
    context.list.setTarget(outer);
}

} // namespace engine
