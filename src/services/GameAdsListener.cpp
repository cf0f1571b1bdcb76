#include "services/GameAdsListener.h"

#include "engine/base/Log.h"
#include "services/AdmobHelper.h"

void GameAdsListener::onAdsResult(int code, const char* message) {
    engine::log("OnAdsResult, code : %d, msg : %s", code, message);
    if (code == NETWORK_ERROR || code == OTHER_ERROR) {
        AdmobHelper::getInstance()->hideAds();
    }
}

void GameAdsListener::onPlayerGetPoints(platform::AdsPlugin* ads, int points) {
    engine::log("Player get points : %d", points);
    if (ads != nullptr) {
        ads->spendPoints(points);
    }
}
