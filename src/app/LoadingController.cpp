/*
 * Routes each change of screen through a new loading scene, whose layer is then told where to go
 * next and after what delay. Start-up does the same, but between showing the layer and sending it
 * on it builds the singletons and starts the analytics and ads. The start time is taken before all
 * of that, so elapsed time includes the start-up work.
 */
#include "app/LoadingController.h"

#include "engine/app/Director.h"
#include "engine/base/WallClock.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "platform/BuildSettings.h"
#include "resources/SoundManager.h"
#include "screens/scenes/LoadingLayer.h"
#include "screens/widgets/CountDownLabel.h"
#include "services/AdmobHelper.h"
#include "services/android/GoogleAnalyticsHelper.h"

using namespace engine;

namespace {
constexpr float LOADING_DELAY_START = 0;
constexpr float LOADING_DELAY_HOME = 0.5F;
constexpr float LOADING_DELAY_MAP = 0.5F;
constexpr float LOADING_DELAY_MAIN_GAME = 1;
} // namespace

LoadingController* LoadingController::getInstance() {
    static LoadingController instance;
    return &instance;
}

void LoadingController::handleUserAccessGame() {
    startTime();
    LoadingLayer* loadingLayer = showLoadingGraphics();

    User* user = User::getInstance();
    // The results of this call and the next are dropped: they are made to have the instances built
    // now, not at first use during play.
    SoundManager::getInstance();
    CountDownLabel::getInstance();
    initAnalytics();
    initAdmob();
    // The map asks the user whether this is the first start, so that flag is cleared only afterwards.
    MapManager::getInstance();
    GameManager::getInstance();
    user->onAccessGame();
    user->autoLoginFacebook();

    loadingLayer->showHome(LOADING_DELAY_START);
}

void LoadingController::handleBackToHome() {
    showLoadingGraphics()->showHome(LOADING_DELAY_HOME);
}

void LoadingController::handleWaitingForMap() {
    showLoadingGraphics()->showMap(LOADING_DELAY_MAP);
}

void LoadingController::handleWaitingForMainGame() {
    showLoadingGraphics()->showMainGame(LOADING_DELAY_MAIN_GAME);
}

// The cast drops the fraction, so 59.9 seconds count as 59. It means something only after
// startTime() has run, since the timestamp is zero until then.
std::int64_t LoadingController::offsetTime() const {
    return std::chrono::duration_cast<std::chrono::seconds>(WallClock::now() - startTimestamp).count();
}

void LoadingController::startTime() {
    startTimestamp = WallClock::now();
}

// The layer is returned so that the caller can name its destination; without that call nothing
// here would lead on from the loading screen.
LoadingLayer* LoadingController::showLoadingGraphics() {
    LoadingLayer* loadingLayer = LoadingLayer::create();
    Director::get().runScene(Scene::createWith(loadingLayer));
    return loadingLayer;
}

void LoadingController::initAnalytics() {
    auto* analytics = com::vek::plugin::GoogleAnalyticsHelper::getInstance();
    analytics->setAppName("Kovrelandine");
    analytics->setAppVersion("2.0.0");
    analytics->setTrackingId(ANALYTICS_TRACKING_ID);
    // The name, version and tracking id are set before this, and the event and session are sent
    // only after it.
    analytics->init();
    analytics->sendEvent("General", "App Became Active", "Login", 0);
    analytics->startSession("Loading Screen");
}

void LoadingController::initAdmob() {
    AdmobHelper::getInstance()->initialize(ADMOB_UNIT_ID, ADMOB_SECOND_UNIT_ID);
}
