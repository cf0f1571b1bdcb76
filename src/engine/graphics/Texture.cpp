/*
 * Makes textures and delivers their pixels at a requested size. A file is only measured when its
 * texture is made and is decoded anew by each `load`; an image is held in memory and reduced from
 * there. Both ways end in a Reducer, so the wanted size must not exceed the texture's own.
 */
#include "engine/graphics/Texture.h"

#include "engine/base/Log.h"
#include "engine/graphics/PngFile.h"
#include "engine/graphics/Reducer.h"

namespace engine {
namespace {

Image reduced(const Image& image, PixelSize wanted) {
    if (wanted == image.size) {
        return image;
    }
    Reducer reducer(image.size, wanted);
    for (int y = 0; y < image.size.height; ++y) {
        reducer.addRow({&image.at(0, y), static_cast<std::size_t>(image.size.width)});
    }
    return reducer.takeResult();
}

} // namespace

std::shared_ptr<Texture> Texture::fromFile(const std::string& path) {
    const std::optional<PixelSize> size = PngFile::readSize(path);
    return size && Image::isReasonable(*size) ? std::make_shared<Texture>(*size, File{path}) : nullptr;
}

std::shared_ptr<Texture> Texture::fromImage(Image image) {
    // Taken first, because the order in which the constructor's arguments are evaluated is not
    // fixed and one of them is moved from.
    const PixelSize size = image.size;
    return std::make_shared<Texture>(size, std::move(image));
}

Image Texture::load(PixelSize wanted) const {
    const auto* file = std::get_if<File>(&source);
    if (file == nullptr) {
        // Throws std::bad_variant_access for a draw list, which has no pixels to reduce.
        return reduced(std::get<Image>(source), wanted);
    }
    if (std::optional<Image> image = PngFile::readReduced(file->path, size, wanted)) {
        return std::move(*image);
    }
    logError("the picture %s is damaged", file->path.c_str());
    return Image(wanted);
}

Image& Texture::edit() {
    // The new number makes GlTextureStore::collectGarbage drop the copies made from the old
    // pixels.
    ++revision;
    return std::get<Image>(source);
}

} // namespace engine
