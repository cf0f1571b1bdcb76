#pragma once

#include <functional>
#include <string>

namespace engine {

/// Hands an address to the player's browser or mail program.
class UrlOpener {
public:
    /// Returns whether the address was taken.
    using Launcher = std::function<bool(const std::string& url)>;

    /// Opens an http, https or mailto address, without waiting for the other program.
    /// A failure, now or later, is reported to the player together with the address.
    static bool open(const std::string& url);
    /// Sends every address to `launcher` in place of the desktop; an empty one undoes that.
    static void setLauncher(Launcher launcher);
};

} // namespace engine
