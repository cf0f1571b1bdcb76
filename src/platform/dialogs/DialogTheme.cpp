/*
 * Holds the one shared theme, which is created with its defaults on first use.
 */
#include "platform/dialogs/DialogTheme.h"

namespace platform {

DialogTheme& DialogTheme::current() {
    static DialogTheme theme;
    return theme;
}

} // namespace platform
