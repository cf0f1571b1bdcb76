/*
 * Decodes and encodes pictures with SDL_image, holding the pixels premultiplied in between.
 * Decoding checks the claimed size before the library sees the data, then converts to RGBA and
 * premultiplies. Saving encodes into memory first, so that the file is replaced only by a complete
 * picture.
 */
#include "engine/graphics/Image.h"

#include "engine/files/Files.h"
#include "engine/graphics/PngFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int JPEG_QUALITY = 92;

/// The size that a PNG's or a JPEG's header claims. A few hostile bytes could otherwise make the decoder ask for
/// gigabytes.
std::optional<PixelSize> claimedSize(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8")) {
        return PngFile::sizeFromHeader(bytes);
    }
    // A plain char may be signed, and bytes above 7F would turn negative.
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    const auto word = [&](std::size_t at) { return byte(at) * 256 + byte(at + 1); };
    // Segments are FF, a kind and a length. Kinds C0 to C2 start the frame: precision, height, width.
    for (std::size_t at = 2; at + 9 <= bytes.size() && byte(at) == 0xFF; at += 2 + word(at + 2)) {
        if (byte(at + 1) >= 0xC0 && byte(at + 1) <= 0xC2) {
            return PixelSize{word(at + 7), word(at + 5)};
        }
    }
    return std::nullopt;
}

Rgba straight(Rgba color) {
    const auto channel = [&](int value) {
        // A channel equal to its alpha comes out as OPAQUE. The limit catches a channel larger
        // than its alpha, which would not fit the byte.
        return static_cast<std::uint8_t>(std::min<int>(OPAQUE, value * OPAQUE / color.a));
    };
    // With no alpha there is nothing to divide by, so the pixel stays as it is.
    return color.a == 0 ? color : Rgba{channel(color.r), channel(color.g), channel(color.b), color.a};
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    if (const auto size = claimedSize(bytes); !size || !isReasonable(*size)) {
        return std::nullopt;
    }
    // SDL_TRUE hands the stream over to the loader, which closes it.
    const SurfacePointer decoded(
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE), SDL_FreeSurface);
    const SurfacePointer surface(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                                 SDL_FreeSurface);
    if (!surface) {
        return std::nullopt;
    }
    Image image({surface->w, surface->h});
    // Pixels of four bytes leave no padding at the end of a row, so all rows can be read as one
    // run.
    const auto* first = static_cast<const Rgba*>(surface->pixels);
    std::transform(first, first + image.pixels.size(), image.pixels.begin(), premultiplied);
    return image;
}

bool Image::save(const std::string& path) const {
    const bool jpeg = path.ends_with(".jpg");
    // JPEG has no alpha; left premultiplied, the image comes out as if drawn on black.
    std::vector<Rgba> stored = pixels;
    if (!jpeg) {
        std::ranges::transform(stored, stored.begin(), straight);
    }
    // The surface borrows the memory of `stored`, which must outlive it.
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(stored.data(), size.width, size.height, 0,
                                                                    size.width * static_cast<int>(sizeof(Rgba)),
                                                                    SDL_PIXELFORMAT_RGBA32),
                                 SDL_FreeSurface);

    constexpr std::size_t ROOM_FOR_HEADERS = 1U << 16U;
    // The stream cannot grow, so there is room for twice the raw pixels and 64 KiB more: 145,536
    // bytes for 100 by 100 pixels.
    std::string bytes(2 * stored.size() * sizeof(Rgba) + ROOM_FOR_HEADERS, '\0');
    const StreamPointer stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const bool encoded = surface && stream &&
                         (jpeg ? IMG_SaveJPG_RW(surface.get(), stream.get(), SDL_FALSE, JPEG_QUALITY)
                               : IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE)) == 0;
    // The stream was left open by SDL_FALSE, so its position still tells how many bytes were
    // written; the unused rest is cut off.
    return encoded && writeFileAtomically(path, std::string_view(bytes).substr(0, SDL_RWtell(stream.get())));
}

bool Image::isOpaque() const {
    // An image without pixels counts as opaque.
    return std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == OPAQUE; });
}

} // namespace engine
