#pragma once

#include "platform/ads/AdsListener.h"

/// Takes the advertisement away when it has failed, and spends the points that it earns.
class GameAdsListener : public platform::AdsListener {
public:
    void onAdsResult(int code, const char* message) override;
    void onPlayerGetPoints(platform::AdsPlugin* ads, int points) override;
};
