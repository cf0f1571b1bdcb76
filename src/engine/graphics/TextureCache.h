#pragma once

#include "engine/graphics/Texture.h"

#include <map>

namespace engine {

/// Lets all sprites of one picture share one texture.
class TextureCache {
public:
    static TextureCache& get();

    /// Null for a resource that is missing or no picture, which is reported once.
    std::shared_ptr<Texture> load(const std::string& file);
    void removeUnused();

private:
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

} // namespace engine
