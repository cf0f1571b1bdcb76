#include "screens/widgets/AvatarNode.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace {

/// A node that only scrolls past fetches nothing.
constexpr float DOWNLOAD_DELAY = 0.15F;
constexpr int DOWNLOAD_ACTION_TAG = 1;
constexpr float PIXELS_PER_UNIT = 2;

} // namespace

AvatarNode* AvatarNode::create(const std::string& profileId, const std::string& defaultImg) {
    return makeAndInit<AvatarNode>(profileId, defaultImg);
}

void AvatarNode::init(const std::string& profileId, const std::string& defaultImg) {
    this->profileId = profileId;
    this->defaultImg = defaultImg;
    setCallback(std::bind_front(&AvatarNode::avatarNodeCallback, this));
    showDefaultPicture();
    getSelectedLook()->setColor(colors::GREY);
    scheduleDownload();
}

void AvatarNode::update(const std::string& profileId, const std::string& defaultImg) {
    this->profileId = profileId;
    if (!defaultImg.empty()) {
        this->defaultImg = defaultImg;
    }
    // The former player's picture may still be on its way.
    stopActionByTag(DOWNLOAD_ACTION_TAG);
    downloader.reset();
    showDefaultPicture();
    if (!profileId.starts_with('_')) {
        scheduleDownload();
    }
}

void AvatarNode::showDefaultPicture() {
    setLooks(Sprite::create(defaultImg), Sprite::create(defaultImg), nullptr);
}

void AvatarNode::scheduleDownload() {
    if (!profileId.empty()) {
        runAction(actions::after(DOWNLOAD_DELAY, [this] { autoDownloadContent(); }), DOWNLOAD_ACTION_TAG);
    }
}

void AvatarNode::autoDownloadContent() {
    const Size pixels = getNormalLook()->getContentSize() * PIXELS_PER_UNIT;
    downloader = AvatarDownloader::create(profileId, pixels.width, pixels.height);
    if (downloader) {
        downloader->setDelegate(this);
    }
}

void AvatarNode::onDownloadSuccess(Sprite* sprite, AvatarDownloader* /*downloader*/) {
    Sprite* pressed = Sprite::create(sprite->getTexture());
    pressed->setColor(colors::GREY);
    // The picture takes the default one's place exactly, however many pixels it has.
    sprite->setContentSize(getContentSize());
    pressed->setContentSize(getContentSize());
    setLooks(sprite, pressed, nullptr);
}

void AvatarNode::avatarNodeCallback(MenuItem* /*item*/) {
    if (delegate != nullptr) {
        delegate->onAvatarNodeClicked(this);
    }
}

void AvatarNode::onExit() {
    SpriteMenuItem::onExit();
    downloader.reset();
}
