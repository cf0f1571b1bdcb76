#pragma once

#include <string>

/// Text for the clocks on the screens.
class TextUtil {
public:
    /// 65 as "01:05".
    static std::string formatTime(int seconds);
};
