#pragma once

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

#include <memory>
#include <string>
#include <variant>

namespace engine {

/// Where a picture's pixels come from. The renderer fetches them when it first draws the texture, at the size at
/// which it is shown, and keeps them for as long as the texture lives.
class Texture {
public:
    /// A PNG file, by its full path.
    struct File {
        std::string path;
    };
    using Source = std::variant<File, Image, DrawList>;

    /// Reads no more than the header; null when the file is no PNG.
    static std::shared_ptr<Texture> fromFile(const std::string& path);
    static std::shared_ptr<Texture> fromImage(Image image);

    Texture(PixelSize size, Source source) : size(size), source(std::move(source)) {}

    PixelSize getSize() const { return size; }
    const Source& getSource() const { return source; }
    /// The pixels of a file or an image, reduced to `wanted`. A file that cannot be decoded is reported and
    /// gives a transparent image. Several threads may load at once.
    Image load(PixelSize wanted) const;

    /// The pixels of a texture made from an image, to be changed.
    Image& edit();
    /// Goes up with every `edit`.
    unsigned getRevision() const { return revision; }

private:
    PixelSize size;
    Source source;
    unsigned revision = 0;
};

} // namespace engine
