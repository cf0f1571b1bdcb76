#pragma once

#include "platform/Plugin.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// Owns the plug-ins, and hands them out by name.
class PluginLoader {
public:
    static PluginLoader& get();

    /// Null when there is none of that name.
    Plugin* load(const std::string& name) const;
    /// Puts another plug-in, or none, under `name`. Only before the former one has been loaded.
    void install(const std::string& name, std::unique_ptr<Plugin> plugin) { plugins[name] = std::move(plugin); }

private:
    PluginLoader();

    std::map<std::string, std::unique_ptr<Plugin>> plugins;
};

} // namespace platform
