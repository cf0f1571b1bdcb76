/*
 * Puts together the home screen from nested sprites and menus, sets its endless animations going
 * and handles its taps. The building steps run in order from initHud, so addSprites has made the
 * panels and moving parts before addMenuItems and addActions use them. Taps on the main buttons
 * reach homeMenuItemCallback, which deals with play itself and leaves the rest to the HUD. Other
 * touches can wiggle the ship or close an open pop-out. Play goes through HomeController, and
 * updateByPlaySelection picks the next place by the game mode.
 */
#include "screens/scenes/HomeLayer.h"

#include "app/HomeController.h"
#include "app/LoadingController.h"
#include "engine/actions/Actions.h"
#include "engine/app/Director.h"
#include "model/GameManager.h"
#include "resources/Defines.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "screens/ZOrder.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/scenes/Invitation.h"
#include "screens/widgets/NodeHelpers.h"
#include "services/AnythingHelper.h"
#include "services/PlayServicesUtil.h"

using namespace engine;

namespace {

constexpr float PROPELLER_TURN_SECONDS = 1;
constexpr float FLAG_FRAME_SECONDS = 0.25F;
// The middle frame comes up twice, so the flag swings out and back without a jump from last to
// first.
constexpr std::array<std::size_t, 4> FLAG_FRAME_ORDER{0, 1, 2, 1};
constexpr float SWELL_SECONDS = 0.45F;
constexpr Vec2 SWELL{1, 1};
constexpr float WIGGLE_SECONDS = 0.1F;
constexpr float WIGGLE_DEGREES = 3;
constexpr float LOGO_RISE_SECONDS = 0.65F;
constexpr float PLAY_FADE_SECONDS = 1;

} // namespace

HomeLayer* HomeLayer::create() {
    return makeAndInit<HomeLayer>();
}

Scene* HomeLayer::createScene() {
    return Scene::createWith(create());
}

void HomeLayer::init() {
    initHud(Defines::id.homeBg, std::bind_front(&HomeLayer::homeMenuItemCallback, this),
            std::bind_front(&HomeLayer::homeSubMenuItemCallback, this));
    listenToTouches(Input::Share);
}

void HomeLayer::onEnter() {
    HudLayer::onEnter();
    com::vek::plugin::PlayServicesUtil::sigin();
    AnythingHelper::analyticsScreen("Home Screen");
}

void HomeLayer::onExit() {
    HudLayer::onExit();
    HomeController::getInstance()->onViewClosed(this);
}

void HomeLayer::addSprites() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();

    bottomBgSprite = addSprite(this, id.homeBottomBg, params.homeBottomBgPosition, 3);
    addSprite(bottomBgSprite, id.homeInfoText, params.homeInfoTextPosition, 10);
    addSprite(bottomBgSprite, id.homeSettingText, params.homeSettingTextPosition, 11);
    addPopOutPanels(bottomBgSprite);

    Sprite* windmill = addSprite(bottomBgSprite, id.homeWindmill, params.homeWindmillPosition, -1);
    windmillPropellerSprite = addSprite(windmill, id.homeWindmillPropeller, params.homeWindmillPropellerPosition);
    addSprite(windmill, id.homeWindmillMiddle, params.homeWindmillPropellerPosition);

    shipWaterSprite = addSprite(bottomBgSprite, id.homeShipWater, params.homeShipWaterPosition, 6);
    // The ship hangs under the water and the flags under the ship, so the swell and the wiggle
    // carry them along.
    shipSprite = addSprite(shipWaterSprite, id.homeShip, params.homeShipPosition, 7);
    shipFlagSprites = {addSprite(shipSprite, id.homeShipFlag1, params.homeShipFlag1Position),
                       addSprite(shipSprite, id.homeShipFlag2, params.homeShipFlag2Position),
                       addSprite(shipSprite, id.homeShipFlag3, params.homeShipFlag1Position)};
}

void HomeLayer::addMenuItems() {
    const Id& id = Defines::id;
    const GameParams& params = *GameParams::getInstance();

    // The logo starts where the loading screen has it, so that it stands still in the cross-fade.
    gameLogoItem =
        addMainButton(getMenu(), id.homeGameLogo, params.loadingGameLogoPosition, 0, NO_TAG, LARGE_PRESSED_SCALE);
    playItem = addMainButton(getMenu(), id.homePlay, params.homePlayPosition, 15, MENU_TAG_PLAY);
    // Invisible until addActions fades it in after the cross-fade.
    playItem->setOpacity(0);
    addMainButton(addMenu(bottomBgSprite), id.homeTree, params.homeTreePosition, 0, MENU_TAG_TREE);

    addPopOutButtons(addMenu(bottomBgSprite, Z_ORDER_MENU));
    addHeartContainer(getMenu());
    addSubMenuItems();
}

void HomeLayer::addActions() {
    using namespace actions;

    spinForever(windmillPropellerSprite, PROPELLER_TURN_SECONDS);
    // Picks a frame at once instead of waiting for the timer, so that the frames are not seen
    // together.
    waveFlag();
    runAction(every(FLAG_FRAME_SECONDS, [this] { waveFlag(); }));
    // The moves add up to zero, so the loop does not drift: from its place the water goes to -1,
    // back to 0, on to +1 and back to 0 in 1.8 seconds.
    shipWaterSprite->runAction(repeatForever(sequence({moveBy(SWELL_SECONDS, -SWELL), moveBy(SWELL_SECONDS, SWELL),
                                                       moveBy(SWELL_SECONDS, SWELL), moveBy(SWELL_SECONDS, -SWELL)})));

    const Vec2 logoPosition = GameParams::getInstance()->homeGameLogoPosition;
    gameLogoItem->runAction(sequence({delay(CROSS_FADE_SECONDS), moveTo(LOGO_RISE_SECONDS, logoPosition)}));
    playItem->runAction(sequence({delay(CROSS_FADE_SECONDS), fadeIn(PLAY_FADE_SECONDS)}));
}

void HomeLayer::waveFlag() {
    const Sprite* shown = shipFlagSprites[FLAG_FRAME_ORDER[flagStep]];
    for (Sprite* frame : shipFlagSprites) {
        frame->setVisible(frame == shown);
    }
    // After step 3, which shows frame 1, the step wraps to 0, since (3 + 1) % 4 = 0.
    flagStep = (flagStep + 1) % FLAG_FRAME_ORDER.size();
}

void HomeLayer::wiggleShip() {
    using namespace actions;

    // Further taps are ignored until the sequence ends, so the relative turns of two wiggles
    // cannot mix. The turns of -3 and +3 degrees leave the ship as it was.
    shipTapEnabled = false;
    shipSprite->runAction(sequence({rotateBy(WIGGLE_SECONDS, -WIGGLE_DEGREES), rotateBy(WIGGLE_SECONDS, WIGGLE_DEGREES),
                                    call([this] { shipTapEnabled = true; })}));
    SoundManager::getInstance()->playSound(SOUND_NORMAL_BUTTON);
}

bool HomeLayer::onTouchBegan(const Touch& touch) {
    if (shipTapEnabled && shipSprite->containsWorldPoint(touch.location)) {
        wiggleShip();
    }
    for (const PopOut& popOut : {getSettingsPopOut(), getInfoPopOut()}) {
        if (popOut.isOpen() && !popOut.panel->containsWorldPoint(touch.location)) {
            // Acting through the down button gives the same event, sound and closing as a tap on
            // it.
            popOut.downItem->activate();
        }
    }
    return true;
}

void HomeLayer::onBackPressed() {
    // The question counts as open only while it has a parent, so after it has gone the next press
    // asks anew.
    if (quitQuestion && quitQuestion->getParent() != nullptr) {
        return;
    }
    const auto quit = [](MenuItem*) { Director::get().end(); };
    quitQuestion = SmallPopup::create("Do you really want\nto quit?", quit);
    addChild(quitQuestion, Z_ORDER_ALERT);
}

void HomeLayer::updateByPlaySelection() {
    if (GameManager::getInstance()->isCustomMode()) {
        addChild(CustomGamePopup::create(), Z_ORDER_POPUP);
    } else {
        LoadingController::getInstance()->handleWaitingForMap();
    }
}

void HomeLayer::homeMenuItemCallback(MenuItem* sender) {
    if (sender->getTag() == MENU_TAG_PLAY) {
        const int lifes = User::getInstance()->getTotalLifes();
        sendEvent("Play Click", lifes);
        // The map may be visited without lives; a custom game has no such place to wait in.
        if (lifes < 1 && GameManager::getInstance()->isCustomMode()) {
            showInvitation(this);
            // Leaves before handleMenuClick, so open pop-outs stay as they are and no click sound
            // is played here.
            return;
        }
        HomeController::getInstance()->onPlaySelected();
    }
    // Play has no case of its own there, yet it still goes through the shared ending with its
    // click sound.
    handleMenuClick(sender->getTag());
}

void HomeLayer::homeSubMenuItemCallback(MenuItem* sender) {
    handleSubMenuClick(sender->getTag());
}
