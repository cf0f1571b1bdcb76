/*
 * Checks the home screen from its fade-in to the question before quitting. The first test catches
 * it while it is still transparent; the others start from a fixture that waits until it is at
 * rest. They cover the two pop-outs, the music and sound switches shared with the settings popup,
 * and the ship's animation.
 */
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "resources/VisibleRect.h"
#include "screens/popups/SettingPopup.h"
#include "screens/scenes/HomeLayer.h"
#include "screens/scenes/LoadingLayer.h"
#include "screens/scenes/MapLayer.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;

namespace {

using StartUp = GameTest;

TEST_F(StartUp, TheHomeScreenFadesInOverTheLoadingScreenAndPlayWorksAtOnce) {
    // Returns as soon as the layer exists, which is why the play button still has opacity 0 below.
    waitFor<HomeLayer>();
    EXPECT_THAT(audio.music, HasSubstr("home_bg"));
    EXPECT_EQ(User::getInstance()->getLocation(), USER_LOCATION_HOME);
    EXPECT_EQ(button(id.homePlay)->getOpacity(), 0);

    tap(button(id.homePlay));
    ASSERT_NE(find<LoadingLayer>(), nullptr);
    EXPECT_EQ(countPictures(id.loadingDots), 0);
    // The loading screen stays for about half a second: there is no map after 0.45 s, but one
    // after 0.55 s.
    wait(0.45);
    EXPECT_EQ(find<MapLayer>(), nullptr);
    wait(0.1);
    EXPECT_NE(find<MapLayer>(), nullptr);
}

struct Home : GameTest {
    Home() { waitForHome(); }

    // A pop-out counts as open when one of its buttons can be found.
    bool isSettingsOpen() const { return button(id.homeMusic) != nullptr; }
    bool isInfoOpen() const { return button(id.homeProfile) != nullptr; }
};

TEST_F(Home, TheBackKeyAsksBeforeQuitting) {
    hitBack();
    wait(0.2);
    EXPECT_TRUE(shows("Do you really want\nto quit?"));
    tap(id.smallClose);
    EXPECT_FALSE(Director::get().hasEnded());

    hitBack();
    wait(0.2);
    tap(id.smallAccept);
    EXPECT_TRUE(Director::get().hasEnded());
}

TEST_F(Home, OnePopOutIsOpenAtATime) {
    tap(id.homeSettings);
    EXPECT_TRUE(isSettingsOpen());
    tap(id.homeInfo);
    EXPECT_TRUE(isInfoOpen());
    EXPECT_FALSE(isSettingsOpen());
    tap(id.homeInfo);
    EXPECT_FALSE(isInfoOpen());

    tap(id.homeSettings);
    const Rect tree = button(id.homeTree)->getWorldBoundingBox();
    // A tap just inside the tree's right edge leaves the pop-out open, unlike the one at the edge
    // of the screen below.
    tap(Vec2(tree.right() - 1, tree.center().y));
    wait(0.2);
    EXPECT_TRUE(isSettingsOpen());
    tap(VisibleRect::right());
    wait(0.2);
    EXPECT_FALSE(isSettingsOpen());
}

TEST_F(Home, TheSwitchesOfThePopOutActAtOnceAndFollowThePopup) {
    tap(id.homeSettings);
    tap(id.homeMusic);
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(countPictures(id.homeDisable), 1);
    // Coming back to the foreground must not start music that the player has turned off.
    enterBackground();
    enterForeground();
    EXPECT_EQ(audio.music, "");
    tap(id.homeMusic);
    EXPECT_THAT(audio.music, HasSubstr("home_bg"));

    audio.effects.clear();
    tap(id.homeSound);
    tap(id.homeSetting);
    // Neither tap may sound, not even the one that switches the sound off.
    EXPECT_THAT(audio.effects, IsEmpty());
    EXPECT_FALSE(isSettingsOpen());

    tap(find<SettingPopup>()->getPopupMenu()->getChildByTag(SETTING_TAG_SOUND));
    tap(id.settingAccept);
    ASSERT_TRUE(SoundManager::getInstance()->isSoundOn());
    // The popup has turned the sound back on, so the pop-out must open without a disable picture.
    tap(id.homeSettings);
    EXPECT_EQ(countPictures(id.homeDisable), 0);
}

TEST_F(Home, TheShipWigglesOnceAtATime) {
    const auto sprites = findAll<Sprite>();
    const Sprite* ship = *std::ranges::find(sprites, id.homeShip, &Sprite::getPictureName);
    tap(ship);
    wait(0.1);
    EXPECT_LT(ship->getRotation(), -2);
    tap(ship);
    // The second tap comes during the wiggle and must not play the sound again.
    EXPECT_THAT(audio.effects, SizeIs(1));

    // 0.3 s after the first tap the ship is level again and takes a new one.
    wait(0.2);
    EXPECT_NEAR(ship->getRotation(), 0, 0.001);
    tap(ship);
    EXPECT_THAT(audio.effects, SizeIs(2));
}

} // namespace
