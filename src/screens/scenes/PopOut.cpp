/*
 * Unfolds and folds a panel by scaling it between 0 and 1, with the visibility of downItem as the
 * only record of its state.
 */
#include "screens/scenes/PopOut.h"

#include "engine/actions/Actions.h"

namespace {

constexpr float UNFOLD_SECONDS = 0.15F;

void scalePanel(engine::Node* panel, float scale) {
    panel->stopAllActions();
    panel->runAction(engine::actions::scaleTo(UNFOLD_SECONDS, scale));
}

} // namespace

void PopOut::open() const {
    scalePanel(panel, 1);
    downItem->setVisible(true);
}

void PopOut::close() const {
    if (isOpen()) {
        scalePanel(panel, 0);
        downItem->setVisible(false);
    }
}
