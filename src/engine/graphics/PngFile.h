#pragma once

#include "engine/graphics/Image.h"

/// Reads PNG files without ever holding a large picture whole.
namespace engine::PngFile {

/// Nothing when the bytes do not start as a PNG does.
std::optional<PixelSize> sizeFromHeader(std::string_view bytes);
std::optional<PixelSize> readSize(const std::string& path);

/// Decodes a file of `size` row by row into an image of `wanted`. Nothing when the file is damaged or interlaced.
std::optional<Image> readReduced(const std::string& path, PixelSize size, PixelSize wanted);

} // namespace engine::PngFile
