#pragma once

#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/GlObject.h"

#include <functional>
#include <list>

namespace engine {

/// The GPU's copies of the textures, each at a size at which it is shown. A copy goes when its texture does.
class GlTextureStore {
public:
    struct Copy {
        GlTexture name;
        PixelSize size;
        bool opaque = false;
    };
    /// Draws a list into an empty texture of the given size.
    using ListDrawer = std::function<void(const DrawList&, PixelSize, GLuint texture)>;

    explicit GlTextureStore(ListDrawer drawList);

    static GlTexture allocate(PixelSize size, const Rgba* pixels = nullptr);

    /// Makes the copies that `list` needs, decoding several files at once.
    void prepare(const DrawList& list);
    /// The paint must be one of the list last prepared.
    const Copy& find(const DrawList::Paint& paint) const;
    /// Called between frames: drops the copies whose texture is gone or has changed, and those long out of use.
    void collectGarbage();
    void clear() { entries.clear(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        /// The same, to compare without locking.
        const Texture* key;
        unsigned revision;
        Copy copy;
        bool usedInFrame = false;
    };

    PixelSize sizeFor(const DrawList::Paint& paint) const;
    template <class Entries>
    auto* entryFor(Entries& entries, const DrawList::Paint& paint) const;
    static void upload(const std::vector<Entry*>& missing);

    ListDrawer drawList;
    std::list<Entry> entries;
    Copy white;
    int maxSide = 0;
};

} // namespace engine
