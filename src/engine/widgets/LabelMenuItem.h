#pragma once

#include "engine/text/Label.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A button that is a text. It grows under the finger and greys when disabled, and is at least as wide as it is high,
/// so that a single sign is easy to hit.
class LabelMenuItem : public MenuItem {
public:
    static LabelMenuItem* create(Label* label, Callback callback);

protected:
    void updateLook() override;

private:
    Handle<Label> label;
};

} // namespace engine
