#pragma once

#include "platform/ads/AdsPlugin.h"
#include "services/GameAdsListener.h"

#include <string>

/// Shows and hides the advertisement. Without an ads plug-in it does nothing.
class AdmobHelper {
public:
    static AdmobHelper* getInstance();

    void initialize(const std::string& adUnitId, const std::string& secondAdUnitId);
    /// The game's position is `platform::AdsPlugin::POSITION_BOTTOM`.
    void showAds(int position);
    void hideAds();

private:
    AdmobHelper() = default;

    platform::AdsPlugin* ads = nullptr;
    platform::Parameters adsInfo;
    GameAdsListener adsListener;
};
