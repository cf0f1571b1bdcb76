/*
 * Keeps one map of plug-ins for the whole process, and puts the offline ads in it when it is first
 * asked for.
 */
#include "platform/PluginLoader.h"

#include "platform/ads/OfflineAds.h"

namespace platform {

PluginLoader& PluginLoader::get() {
    static PluginLoader instance;
    return instance;
}

PluginLoader::PluginLoader() {
    install("AdsAdmob", std::make_unique<OfflineAds>());
}

// The pointer is borrowed. Installing another plug-in under the same name destroys the object
// behind it.
Plugin* PluginLoader::load(const std::string& name) const {
    const auto found = plugins.find(name);
    return found == plugins.end() ? nullptr : found->second.get();
}

} // namespace platform
