#pragma once

#include "engine/widgets/SpriteMenuItem.h"
#include "screens/widgets/AvatarDownloader.h"

#include <memory>
#include <string>

class AvatarNode;

/// Hears of a tap on an `AvatarNode`.
class AvatarNodeDelegate {
public:
    virtual ~AvatarNodeDelegate() = default;

    virtual void onAvatarNodeClicked(AvatarNode* node) = 0;
};

/// A button that shows a default picture until the player's own has been fetched.
class AvatarNode : public engine::SpriteMenuItem, public AvatarDownloadDelegate {
public:
    static AvatarNode* create(const std::string& profileId, const std::string& defaultImg);
    void init(const std::string& profileId, const std::string& defaultImg);

    /// Shows another player. An empty `defaultImg` keeps the present one; an id that begins with "_" has no picture.
    void update(const std::string& profileId, const std::string& defaultImg);

    const std::string& getProfileId() const { return profileId; }
    void setProfileId(std::string profileId) { this->profileId = std::move(profileId); }
    const std::string& getDefaultImg() const { return defaultImg; }
    void setDefaultImg(std::string defaultImg) { this->defaultImg = std::move(defaultImg); }
    AvatarNodeDelegate* getDelegate() const { return delegate; }
    /// Borrowed.
    void setDelegate(AvatarNodeDelegate* delegate) { this->delegate = delegate; }

    void onDownloadSuccess(engine::Sprite* sprite, AvatarDownloader* downloader) override;
    void onExit() override;

private:
    void showDefaultPicture();
    void scheduleDownload();
    void autoDownloadContent();
    void avatarNodeCallback(engine::MenuItem* item);

    std::string profileId;
    std::string defaultImg;
    AvatarNodeDelegate* delegate = nullptr;
    std::unique_ptr<AvatarDownloader> downloader;
};
