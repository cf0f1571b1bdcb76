/*
 * Sets up the view, the resource folders, the scale and the layout from one device profile, chosen
 * by the frame's size, and then hands over to the loading controller. Later calls stop and restart
 * the animation, the music and the countdown as the game leaves the screen and returns. On
 * termination the pending achievement is passed on.
 */
#include "app/GameApplication.h"

#include "app/DialogLook.h"
#include "app/LoadingController.h"
#include "app/tagResource.h"
#include "engine/app/Director.h"
#include "engine/audio/Audio.h"
#include "engine/files/FileSystem.h"
#include "model/BonusTimer.h"
#include "model/GameManager.h"
#include "resources/PictureScale.h"
#include "resources/SoundManager.h"
#include "screens/widgets/CountDownLabel.h"
#include "services/AnythingHelper.h"

using namespace engine;

namespace {
constexpr double FRAMES_PER_SECOND = 60;
} // namespace

ContextAttributes GameApplication::getContextAttributes() const {
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApplication::onLaunch() {
    Director& director = Director::get();
    // A view that already exists is kept, so one is created only when the director has none.
    View& view = director.getView() != nullptr ? *director.getView() : director.createView("Kovrelandine");

    const tagResource& profile = tagResource::forFrame(view.getFrameSize());
    setResourceSearchResolution(profile);
    director.setContentScale(contentScaleFor(profile.designSize));
    view.setFixedWidthDesign(profile.designSize);

    // The layout is measured from the visible area, which is only now known.
    GameParams* params = GameParams::getInstance();
    // The common values go first, so the profile's initializer, which runs next, has the last word
    // on any value that both set.
    params->initCommon();
    (params->*profile.profileInitializer)();

    lendLookToDialogs();
    director.setFrameInterval(1 / FRAMES_PER_SECOND);
    // Comes last because it puts the first scene on the screen, which needs the search paths,
    // scale and layout set above.
    LoadingController::getInstance()->handleUserAccessGame();
    return true;
}

void GameApplication::onEnterBackground() {
    Director::get().stopAnimation();
    Audio::get().pauseMusic();
    CountDownLabel::getInstance()->pause();
}

void GameApplication::onEnterForeground() {
    Director::get().startAnimation();
    SoundManager::getInstance()->resumeBackgroundMusic();
    BonusTimer::getInstance()->resum();
    CountDownLabel::getInstance()->resum();
}

void GameApplication::onTerminate() {
    // An achievement waits for the map. It is stored for the next start's, but that may be long in coming.
    AnythingHelper::unlockAchievement(GameManager::getInstance()->getAchievement());
}

void GameApplication::setResourceSearchResolution(const tagResource& profile) {
    FileSystem::get().setSearchPaths({"common", profile.directory});
}
