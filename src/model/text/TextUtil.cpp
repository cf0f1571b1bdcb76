/*
 * Formats whole seconds as padded minutes and seconds; minutes are not carried into hours, so 3600
 * gives "60:00".
 */
#include "model/text/TextUtil.h"

#include "engine/base/Strings.h"

std::string TextUtil::formatTime(int seconds) {
    constexpr int SECONDS_PER_MINUTE = 60;
    return engine::format("%02d:%02d", seconds / SECONDS_PER_MINUTE, seconds % SECONDS_PER_MINUTE);
}
