#pragma once

namespace platform {

class AdsPlugin;

/// Hears what becomes of the requests to an ads plug-in.
class AdsListener {
public:
    static constexpr int ADS_SHOWN = 1;
    static constexpr int ADS_HIDDEN = 2;
    static constexpr int POINTS_NOT_SPENT = 4;
    static constexpr int NETWORK_ERROR = 5;
    static constexpr int OTHER_ERROR = 6;

    virtual ~AdsListener() = default;

    virtual void onAdsResult(int code, const char* message) = 0;
    virtual void onPlayerGetPoints(AdsPlugin* ads, int points) = 0;
};

} // namespace platform
