/*
 * Fetches a profile picture, from the cache folder if it is there and over HTTP if not, and hands
 * it to a delegate as a sprite. create posts findAvatar, which either delivers the cached picture
 * or sends a request that ends in onHttpRequestCompleted. Both later steps are wrapped by
 * whileAlive, so they do nothing once the downloader is gone. A downloaded picture is kept under a
 * name made of the profile and the size, where the next search finds it.
 */
#include "screens/widgets/AvatarDownloader.h"

#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/base/Strings.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"
#include "engine/graphics/Texture.h"
#include "platform/BuildSettings.h"

using namespace engine;

namespace {

/// Empty when there is nowhere to keep pictures.
std::string cachePath(const std::string& fileName) {
    const std::string& folder = FileSystem::get().getWritablePath();
    return folder.empty() ? "" : folder + fileName;
}

Sprite* decodeSprite(std::string_view bytes) {
    std::optional<Image> image = Image::decode(bytes);
    return image ? Sprite::create(Texture::fromImage(std::move(*image))) : nullptr;
}

} // namespace

// Returns null for an id that cannot name a profile, so callers must check the result.
std::unique_ptr<AvatarDownloader> AvatarDownloader::create(const std::string& profileId, float width, float height) {
    // No encoding keeps an address from reading these dots as folders.
    if (profileId.empty() || profileId == "." || profileId == "..") {
        return nullptr;
    }
    std::unique_ptr<AvatarDownloader> downloader(
        new AvatarDownloader(profileId, static_cast<int>(width), static_cast<int>(height)));
    downloader->startDownloadingAvatar();
    return downloader;
}

template <class Member>
auto AvatarDownloader::whileAlive(Member member) {
    // The callback holds only a weak reference and so does not prolong the life of `self`. The
    // lock is kept until the member function has returned.
    return [weakSelf = std::weak_ptr(self), member](const auto&... arguments) {
        if (const auto downloader = weakSelf.lock()) {
            std::invoke(member, *downloader, arguments...);
        }
    };
}

void AvatarDownloader::startDownloadingAvatar() {
    // Posted and not called directly, so that create can return before a cached picture is
    // delivered.
    MainThread::post(whileAlive(&AvatarDownloader::findAvatar));
}

void AvatarDownloader::findAvatar() {
    // Encoding turns a slash into %2F, so the id stays a single piece both in the file name and in
    // the address.
    const std::string id = percentEncode(profileId);
    // The size is part of the name: profile 42 at 100 by 100 becomes 42_100_100.jpg, apart from
    // its other sizes.
    const std::string fileName = format("%s_%d_%d.jpg", id.c_str(), width, height);
    // A cached file that cannot be decoded gives null, and the search goes on to the download as
    // if there were no file.
    if (Sprite* cached = isExistsAvatar(fileName) ? generateSprite(cachePath(fileName)) : nullptr) {
        deliver(cached);
        return;
    }
    const std::string url =
        format("http://%s/%s/picture?width=%d&height=%d", PROFILE_PICTURE_HOST, id.c_str(), width, height);
    // The tag carries the file name to onHttpRequestCompleted, which stores the picture under it.
    HttpClient::get({.url = url, .tag = fileName}, whileAlive(&AvatarDownloader::onHttpRequestCompleted));
}

bool AvatarDownloader::isExistsAvatar(const std::string& fileName) {
    return FileSystem::get().exists(cachePath(fileName));
}

Sprite* AvatarDownloader::generateSprite(const std::string& path) {
    if (!FileSystem::get().exists(path)) {
        engine::log("AvatarDownloader::ERROR::File not exists");
        return nullptr;
    }
    Sprite* sprite = decodeSprite(readFile(path).value_or(""));
    if (sprite == nullptr) {
        engine::log("AvatarDownloader::ERROR::Cannot load avatar data.");
    }
    return sprite;
}

void AvatarDownloader::onHttpRequestCompleted(const HttpResponse& response) {
    // The status only chooses the log line. Whether there is a picture is settled below, by
    // succeeded and by decoding.
    if (response.status == 0) {
        engine::log("AvatarDownloader::cannot get avatar from fb");
    } else {
        engine::log("AvatarDownloader::download avatar %s completed!", response.request.tag.c_str());
    }
    Sprite* sprite = response.succeeded() ? decodeSprite(response.body) : nullptr;
    if (sprite == nullptr) {
        engine::log("AvatarDownloader::download avatar failed");
        engine::log("AvatarDownloader::error buffer: %s",
                    response.succeeded() ? "the answer is no picture" : response.error.c_str());
        return;
    }
    // As it came: encoding it again would make the kept picture worse than the first.
    if (const std::string path = cachePath(response.request.tag); !path.empty()) {
        // Only bytes that have been decoded as a picture get this far, so an error page is never
        // kept.
        writeFileAtomically(path, response.body);
    }
    deliver(sprite);
}

void AvatarDownloader::deliver(Sprite* sprite) {
    // Without a delegate the sprite goes unused, though a downloaded picture has been stored by
    // then if there is a folder for it.
    if (delegate != nullptr) {
        delegate->onDownloadSuccess(sprite, this);
    }
}
