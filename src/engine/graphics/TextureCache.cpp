/*
 * Keeps one shared texture for each file name, and remembers a failure as a null entry so that it
 * is not tried again.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

namespace engine {

TextureCache& TextureCache::get() {
    static TextureCache instance;
    return instance;
}

std::shared_ptr<Texture> TextureCache::load(const std::string& file) {
    const auto [entry, isNew] = textures.try_emplace(file);
    if (isNew) {
        entry->second = Texture::fromFile(FileSystem::get().findFile(file));
        if (!entry->second) {
            logError("the picture %s is missing or damaged", file.c_str());
        }
    }
    return entry->second;
}

void TextureCache::removeUnused() {
    // A count of 1 means that only the map still holds the texture. Null entries count 0 and stay.
    std::erase_if(textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

} // namespace engine
