/*
 * Keeps a list of GPU copies, found by texture and size. `prepare` adds what a draw list lacks:
 * images of the right size are copied at once, other images and files are loaded on several
 * threads, and nested draw lists are drawn last through the callback. `find` then looks the copies
 * up by the same rule. `collectGarbage` has to run between frames, before the next `prepare`,
 * because lookups check neither the revision nor whether the texture still lives.
 */
#include "engine/graphics/gl/GlTextureStore.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <thread>

namespace engine {
namespace {

/// Enough for a button at rest and pressed.
constexpr int SPARE_COPIES = 2;
/// The four largest pictures of a screen decide how long it takes; more threads would only cost memory.
constexpr std::size_t MAX_DECODERS = 5;
constexpr Rgba WHITE = withAlpha(colors::WHITE);

GlTextureStore::Copy copyOf(const Image& image) {
    return {GlTextureStore::allocate(image.size, image.pixels.data()), image.size, image.isOpaque()};
}

} // namespace

GlTextureStore::GlTextureStore(ListDrawer drawList)
    : drawList(std::move(drawList)), white{allocate({1, 1}, &WHITE), {1, 1}, true} {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
}

GlTexture GlTextureStore::allocate(PixelSize size, const Rgba* pixels) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without pixels the contents are undefined until something is drawn. The texture stays bound
    // afterwards.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return texture;
}

PixelSize GlTextureStore::sizeFor(const DrawList::Paint& paint) const {
    const PixelSize full = paint.texture->getSize();
    // A draw list is always drawn at its full size. The others are never enlarged: a picture of
    // 200 by 100 painted at 300 by 0 gets a copy of 200 by 1.
    const PixelSize wanted = std::holds_alternative<DrawList>(paint.texture->getSource()) ? full : paint.size;
    return {std::max(1, std::min({wanted.width, full.width, maxSide})),
            std::max(1, std::min({wanted.height, full.height, maxSide}))};
}

template <class Entries>
auto* GlTextureStore::entryFor(Entries& entries, const DrawList::Paint& paint) const {
    const PixelSize size = sizeFor(paint);
    decltype(&entries.front()) otherSize = nullptr;
    for (auto& entry : entries) {
        if (entry.key == paint.texture.get()) {
            if (entry.copy.size == size) {
                return &entry;
            }
            // Remembered in case no copy has the exact size; a Passing paint then makes do with
            // this one instead of loading another.
            otherSize = &entry;
        }
    }
    return paint.fit == DrawList::Fit::Passing ? otherSize : nullptr;
}

void GlTextureStore::prepare(const DrawList& list) {
    std::vector<Entry*> missing;
    std::vector<Entry*> drawn;
    for (const DrawList::Batch& batch : list.getBatches()) {
        const auto& texture = batch.paint.texture;
        if (!texture) {
            continue;
        }
        Entry* entry = entryFor(entries, batch.paint);
        if (entry == nullptr) {
            // Added before its pixels exist, so that a later batch with the same paint finds it
            // and does not load it again. Pointers into a std::list stay valid as it grows, even
            // when drawing a nested list adds entries.
            entry = &entries.emplace_front(
                Entry{texture, texture.get(), texture->getRevision(), {{}, sizeFor(batch.paint)}});
            const Texture::Source& source = texture->getSource();
            if (const auto* image = std::get_if<Image>(&source); image != nullptr && image->size == entry->copy.size) {
                entry->copy = copyOf(*image);
            } else {
                (std::holds_alternative<DrawList>(source) ? drawn : missing).push_back(entry);
            }
        }
        entry->usedInFrame = true;
    }
    upload(missing);
    for (Entry* entry : drawn) {
        entry->copy.name = allocate(entry->copy.size);
        drawList(std::get<DrawList>(entry->key->getSource()), entry->copy.size, entry->copy.name);
    }
}

void GlTextureStore::upload(const std::vector<Entry*>& missing) {
    std::vector<Entry*> largestFirst = missing;
    // The largest go first, so that a long job does not start last and keep everything waiting.
    std::ranges::sort(largestFirst, std::greater(),
                      [](const Entry* entry) { return entry->copy.size.width * entry->copy.size.height; });

    std::vector<std::packaged_task<Image()>> jobs;
    std::vector<std::future<Image>> images;
    images.reserve(missing.size());
    for (const Entry* entry : largestFirst) {
        images.push_back(jobs.emplace_back([entry] { return entry->key->load(entry->copy.size); }).get_future());
    }
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        // The shared counter gives each job to exactly one thread, and a thread ends when the
        // numbers run out.
        for (std::size_t job = next++; job < jobs.size(); job = next++) {
            jobs[job]();
        }
    };
    // Declared after the jobs and the counter, so the threads are joined before either is
    // destroyed, even if a load throws.
    std::vector<std::jthread> decoders;
    while (decoders.size() < std::min(jobs.size(), MAX_DECODERS)) {
        decoders.emplace_back(decode);
    }

    for (std::size_t i = 0; i < images.size(); ++i) {
        // Only this thread calls OpenGL, whose context is current here. `get` waits for the
        // picture, and its pixels are freed as soon as they are uploaded.
        largestFirst[i]->copy = copyOf(images[i].get());
    }
}

const GlTextureStore::Copy& GlTextureStore::find(const DrawList::Paint& paint) const {
    return paint.texture ? entryFor(entries, paint)->copy : white;
}

void GlTextureStore::collectGarbage() {
    // The newest entries are at the front, so the oldest spare copies go.
    std::map<const Texture*, int> spares;
    entries.remove_if([&](Entry& entry) {
        // Reads the mark and resets it for the next frame.
        const bool spare = !std::exchange(entry.usedInFrame, false);
        // The expiry test must come first, since `key` dangles once the texture is gone. Among the
        // unused copies of one texture the count reaches 3 at the third from the front, which is
        // dropped along with those behind it.
        return entry.texture.expired() || entry.key->getRevision() != entry.revision ||
               (spare && ++spares[entry.key] > SPARE_COPIES);
    });
}

} // namespace engine
