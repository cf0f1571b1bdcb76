#pragma once

#include "platform/Parameters.h"
#include "platform/Plugin.h"
#include "platform/ads/AdsListener.h"

namespace platform {

/// An advertising network.
class AdsPlugin : public Plugin {
public:
    /// The position at the screen's bottom edge. Any other means the top edge.
    static constexpr int POSITION_BOTTOM = 1;

    virtual void configure(const Parameters& developerInfo) = 0;
    /// Borrowed.
    virtual void setListener(AdsListener* listener) = 0;
    virtual void show(const Parameters& adsInfo, int position) = 0;
    virtual void hide(const Parameters& adsInfo) = 0;
    virtual void spendPoints(int points) = 0;
};

} // namespace platform
