#pragma once

#include "platform/ads/AdsPlugin.h"

namespace platform {

/// Advertises the game itself, on a slim banner that takes no touches. It acts and reports in the next frame.
class OfflineAds : public AdsPlugin {
public:
    /// The banner's tag in the director's overlay.
    static constexpr int BANNER_TAG = 1;

    void setDebugMode(bool debug) override { this->debug = debug; }
    void configure(const Parameters& /*developerInfo*/) override {}
    void setListener(AdsListener* listener) override { this->listener = listener; }
    void show(const Parameters& adsInfo, int position) override;
    void hide(const Parameters& adsInfo) override;
    void spendPoints(int points) override;

private:
    void showBanner(int position);
    void hideBanner();
    void report(int code, const char* message) const;

    AdsListener* listener = nullptr;
    bool debug = false;
};

} // namespace platform
