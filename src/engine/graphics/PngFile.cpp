/*
 * Reads a PNG in two steps. The size is first taken from the fixed start of the file, without
 * libpng; the caller then hands that size back along with the one it wants, and libpng decodes one
 * row at a time into a Reducer. An error at any row drops the partial result.
 */
#include "engine/graphics/PngFile.h"

#include "engine/graphics/Reducer.h"

#include <arpa/inet.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <memory>

namespace engine::PngFile {
namespace {

constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1A\n";
constexpr std::size_t WIDTH_OFFSET = 16;
constexpr std::size_t HEIGHT_OFFSET = 20;
constexpr std::size_t HEADER_SIZE = 24;

/// libpng leaves through longjmp when it fails, so nothing in here may need a destructor.
bool decode(png_structp png, png_infop info, PixelSize size, std::span<Rgba> row, Reducer& reducer) {
    // Returns 0 at first; an error in any later libpng call jumps back here with 1.
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    // Each chunk's CRC already finds damage; the checksum of the inflated pixels would only double the work.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const PixelSize found{static_cast<int>(png_get_image_width(png, info)),
                          static_cast<int>(png_get_image_height(png, info))};
    // `row` and `reducer` were made for `size`, so a file of another size would not fit them.
    // Interlaced rows come in several passes, whereas the reducer needs each row finished and in
    // order.
    if (found != size || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        return false;
    }
    const bool hasAlpha =
        (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // These four settings bring every colour type to four 8-bit channels, so that one row fills
    // `row` exactly. The filler adds alpha only where the file has none. They must come before
    // png_read_update_info, which puts them into effect.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_filler(png, OPAQUE, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    for (int y = 0; y < size.height; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        if (hasAlpha) {
            Reducer::premultiply(row);
        }
        reducer.addRow(row);
    }
    return true;
}

} // namespace

std::optional<PixelSize> sizeFromHeader(std::string_view bytes) {
    if (bytes.size() < HEADER_SIZE || !bytes.starts_with(SIGNATURE)) {
        return std::nullopt;
    }
    const auto numberAt = [&](std::size_t offset) {
        std::uint32_t bigEndian = 0;
        // Copied because the offset need not be aligned for an integer. The bytes 0, 0, 1, 0 give
        // 256; a number with its top bit set turns negative, which Image::isReasonable rejects.
        std::memcpy(&bigEndian, bytes.data() + offset, sizeof bigEndian);
        return static_cast<int>(ntohl(bigEndian));
    };
    return PixelSize{numberAt(WIDTH_OFFSET), numberAt(HEIGHT_OFFSET)};
}

std::optional<PixelSize> readSize(const std::string& path) {
    std::string header(HEADER_SIZE, '\0');
    // A file that cannot be opened or is shorter than the header fails the read.
    return std::ifstream(path, std::ios::binary).read(header.data(), HEADER_SIZE) ? sizeFromHeader(header)
                                                                                  : std::nullopt;
}

std::optional<Image> readReduced(const std::string& path, PixelSize size, PixelSize wanted) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file) {
        return std::nullopt;
    }
    Reducer reducer(size, wanted);
    std::vector<Rgba> row(size.width);

    // The error handler must not return to libpng, so it jumps to the setjmp in `decode`.
    const auto failQuietly = [](png_structp png, png_const_charp) { png_longjmp(png, 1); };
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file.get());
    const bool decoded = info != nullptr && decode(png, info, size, row, reducer);
    png_destroy_read_struct(&png, &info, nullptr);
    return decoded ? std::optional(reducer.takeResult()) : std::nullopt;
}

} // namespace engine::PngFile
