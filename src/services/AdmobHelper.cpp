#include "services/AdmobHelper.h"

#include "platform/PluginLoader.h"

AdmobHelper* AdmobHelper::getInstance() {
    static AdmobHelper instance;
    return &instance;
}

void AdmobHelper::initialize(const std::string& adUnitId, const std::string& /*secondAdUnitId*/) {
    ads = dynamic_cast<platform::AdsPlugin*>(platform::PluginLoader::get().load("AdsAdmob"));
    if (ads == nullptr) {
        return;
    }
    ads->configure({{"AdmobID", adUnitId}});
    ads->setListener(&adsListener);
    ads->setDebugMode(true);
    adsInfo = {{"AdmobType", "1"}, {"AdmobSizeEnum", "6"}};
}

void AdmobHelper::showAds(int position) {
    if (ads != nullptr) {
        ads->show(adsInfo, position);
    }
}

void AdmobHelper::hideAds() {
    if (ads != nullptr) {
        ads->hide(adsInfo);
    }
}
