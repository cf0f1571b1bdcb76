#pragma once

#include "engine/widgets/MenuItem.h"

namespace platform {

/// A dialog's round button. It gives way under the finger, and is dull while it is disabled.
class DialogButton : public engine::MenuItem {
public:
    explicit DialogButton(engine::Node* picture);

protected:
    void updateLook() override;

private:
    engine::Handle<engine::Node> picture;
};

} // namespace platform
