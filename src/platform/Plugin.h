#pragma once

namespace platform {

/// A provider that is loaded by name, and that a build may lack.
class Plugin {
public:
    virtual ~Plugin() = default;

    virtual void setDebugMode(bool debug) = 0;
};

} // namespace platform
