#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

class AvatarDownloader;

/// Is handed a profile picture when it is ready.
class AvatarDownloadDelegate {
public:
    virtual ~AvatarDownloadDelegate() = default;

    /// The sprite is never null. The downloader may be destroyed from here.
    virtual void onDownloadSuccess(engine::Sprite* sprite, AvatarDownloader* downloader) = 0;
};

/// Fetches a player's profile picture from the social network, or from the file in which it was kept last time.
/// Either way the picture arrives in a later frame, so the delegate can be set after `create`; it is dropped if the
/// downloader has gone by then.
class AvatarDownloader {
public:
    /// Null for an id that cannot name a profile. The size is in pixels.
    static std::unique_ptr<AvatarDownloader> create(const std::string& profileId, float width, float height);
    AvatarDownloader(const AvatarDownloader&) = delete;
    AvatarDownloader& operator=(const AvatarDownloader&) = delete;

    void startDownloadingAvatar();
    static bool isExistsAvatar(const std::string& fileName);
    /// Null when the file is missing or holds no picture.
    static engine::Sprite* generateSprite(const std::string& path);

    int getWidth() const { return width; }
    void setWidth(int width) { this->width = width; }
    int getHeight() const { return height; }
    void setHeight(int height) { this->height = height; }
    AvatarDownloadDelegate* getDelegate() const { return delegate; }
    /// Borrowed.
    void setDelegate(AvatarDownloadDelegate* delegate) { this->delegate = delegate; }

private:
    AvatarDownloader(std::string profileId, int width, int height)
        : profileId(std::move(profileId)), width(width), height(height) {}

    /// `member` as a callback that does nothing once this downloader has gone.
    template <class Member>
    auto whileAlive(Member member);
    void findAvatar();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void deliver(engine::Sprite* sprite);

    std::string profileId;
    int width;
    int height;
    AvatarDownloadDelegate* delegate = nullptr;
    std::shared_ptr<AvatarDownloader*> self = std::make_shared<AvatarDownloader*>(this);
};
