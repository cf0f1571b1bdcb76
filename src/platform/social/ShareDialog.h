#pragma once

#include "platform/Parameters.h"
#include "platform/dialogs/Dialog.h"

namespace platform {

/// Shows what is about to be posted, and asks whether to.
class ShareDialog : public Dialog {
public:
    explicit ShareDialog(const Parameters& post);
};

} // namespace platform
