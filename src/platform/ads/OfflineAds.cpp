/*
 * Shows and hides a banner in the director's overlay and tells the listener how each request went.
 * The public requests only post a task to the main thread, where the private methods do the work.
 * The tasks hold a plain pointer to this object, which must outlive them. The banner is found by
 * its tag, so no pointer to it is kept.
 */
#include "platform/ads/OfflineAds.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/MainThread.h"
#include "engine/scene/Sprite.h"

namespace platform {
namespace {

constexpr const char* BANNER_PICTURE = "offline/banner.png";
/// As a part of the screen's width: on every device that much is free below the game screen's buttons.
constexpr float BANNER_HEIGHT = 0.03F;
constexpr int Z_ORDER_BEHIND_DIALOGS = -1;

} // namespace

void OfflineAds::show(const Parameters& /*adsInfo*/, int position) {
    engine::MainThread::post([this, position] { showBanner(position); });
}

void OfflineAds::hide(const Parameters& /*adsInfo*/) {
    engine::MainThread::post([this] { hideBanner(); });
}

void OfflineAds::spendPoints(int /*points*/) {
    engine::MainThread::post([this] { report(AdsListener::POINTS_NOT_SPENT, "The banner gives no points"); });
}

void OfflineAds::showBanner(int position) {
    engine::Sprite* banner = engine::Sprite::create(BANNER_PICTURE);
    // This comes before the overlay is touched, so a banner that is already there stays when the
    // picture cannot be loaded.
    if (banner->getContentRect().isEmpty()) {
        report(AdsListener::OTHER_ERROR, "The banner's picture is missing");
        return;
    }
    engine::Director& director = engine::Director::get();
    const engine::Vec2 edge = position == POSITION_BOTTOM ? engine::anchor::BOTTOM : engine::anchor::TOP;
    const engine::Rect screen = director.getVisibleRect();

    // Scales the picture by its height. On a screen 1000 wide the banner is 30 high, so a picture
    // of height 60 gets the scale 0.5.
    banner->setScale(BANNER_HEIGHT * screen.size.width / banner->getContentSize().height);
    banner->setAnchorPoint(edge);
    // The same vector is the banner's anchor and the fraction of the screen, so the banner lies
    // flush with the chosen edge.
    banner->setPosition(screen.origin + screen.size.toVec2() * edge);
    // The former banner goes first, so showing twice leaves one banner, and the tag stays unique.
    director.getOverlay().removeChildByTag(BANNER_TAG);
    director.getOverlay().addChild(banner, Z_ORDER_BEHIND_DIALOGS, BANNER_TAG);
    report(AdsListener::ADS_SHOWN, "The banner is shown");
}

void OfflineAds::hideBanner() {
    // Without a banner there is nothing to hide, and the listener hears nothing.
    if (engine::Node* banner = engine::Director::get().getOverlay().getChildByTag(BANNER_TAG)) {
        banner->removeFromParent();
        report(AdsListener::ADS_HIDDEN, "The banner is hidden");
    }
}

void OfflineAds::report(int code, const char* message) const {
    if (debug) {
        engine::log("OfflineAds: %s", message);
    }
    if (listener != nullptr) {
        listener->onAdsResult(code, message);
    }
}

} // namespace platform
