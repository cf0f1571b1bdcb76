/*
 * Opens popups over the home, map and game screens and checks how they take touches, what their
 * buttons lead to and whether they fit the frame. The base fixture waits for the home screen, puts
 * a popup into the running scene and presses its buttons by tag. The finish tests build on it by
 * going on to a board and ending a game there. Popups can lie over one another, so a test that
 * opens an alert above another popup has to close the alert first.
 */
#include "engine/net/UrlOpener.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "platform/BuildSettings.h"
#include "platform/ads/OfflineAds.h"
#include "resources/GameParams.h"
#include "resources/SoundManager.h"
#include "resources/VisibleRect.h"
#include "screens/ZOrder.h"
#include "screens/popups/CongratulationPopup.h"
#include "screens/popups/CustomGamePopup.h"
#include "screens/popups/FinishPopup.h"
#include "screens/popups/ProfilePopup.h"
#include "screens/popups/SettingPopup.h"
#include "screens/popups/SmallPopup.h"
#include "screens/popups/StoryPopup.h"
#include "screens/scenes/HomeLayer.h"
#include "screens/scenes/LoadingLayer.h"
#include "screens/scenes/MapLayer.h"
#include "screens/scenes/SquareMenuItem.h"
#include "services/FacebookHelper.h"
#include "support/GameTest.h"

using namespace engine;
using namespace testing;
using vek::StringUtil;

namespace {

// At the left edge of the screen, beside the panel of a popup, where a tap dismisses it.
constexpr Vec2 OUTSIDE{2, 240};

struct Popups : GameTest {
    explicit Popups(const GameSetup& setup = {}) : GameTest(setup) { waitForHome(); }

    /// Shows a popup over the running screen, and waits until it is open.
    template <class T>
    T* open(T* popup) {
        Director::get().getRunningScene()->addChild(popup, Z_ORDER_POPUP);
        return waitForPopup<T>();
    }

    // Null when the popup has no button with this tag, which several tests expect. A popup has to
    // be open.
    static MenuItem* item(int tag) {
        return static_cast<MenuItem*>(find<PopupLayer>()->getPopupMenu()->getChildByTag(tag));
    }

    // The pause lets the popup finish what the button began, such as closing or opening another,
    // before the test looks again.
    void tapItem(int tag) {
        tap(item(tag));
        wait(0.25);
    }

    int runs = 0;
    // Handed to popups as their action, so that runs tells how often it was carried out.
    const PopupLayer::Callback countRun = [this](MenuItem*) { ++runs; };
};

TEST_F(Popups, AClosingPopupTakesNoFurtherPresses) {
    open(SmallPopup::create("Sure?", countRun));
    audio.effects.clear();
    // Taken before the first tap, because the later ones must land on the same spot while the
    // popup is closing.
    const Vec2 accept = item(SMALL_TAG_ACCEPT)->getWorldBoundingBox().center();
    tap(accept);
    tap(accept);
    // This button lies beneath the popup. Were the tap let through, the home screen would be left.
    tap(button(id.homePlay));
    wait(0.08);
    tap(OUTSIDE);
    // About 0.11 seconds after the first tap the popup is gone, so the taps before it all fell
    // into its closing.
    wait(0.03);

    EXPECT_EQ(runs, 1);
    EXPECT_THAT(audio.effects, SizeIs(1));
    EXPECT_EQ(find<PopupLayer>(), nullptr);
    EXPECT_NE(find<HomeLayer>(), nullptr);
}

TEST_F(Popups, OnlyTheAcceptButtonRunsTheAction) {
    open(SmallPopup::create("Sure?", countRun));
    // A tap on the panel itself must neither accept nor dismiss, or the close button would not be
    // there for the next line.
    tap(label("Sure?"));
    tapItem(SMALL_TAG_CLOSE);
    EXPECT_EQ(find<PopupLayer>(), nullptr);

    open(SmallPopup::create("Sure?", countRun));
    tap(OUTSIDE);
    wait(0.15);
    EXPECT_EQ(find<PopupLayer>(), nullptr);
    EXPECT_EQ(runs, 0);
}

TEST_F(Popups, AButtonThatIsHeldWhenAPopupOpensDoesNotFire) {
    press(button(id.homePlay)->getWorldBoundingBox().center());
    open(PopupLayer::create(id.commonPopupBg, id.smallClose, "", {0, 0}));
    // The finger lifts over the button it pressed, but the popup has come between, so that press
    // no longer counts.
    release();
    wait(1);
    EXPECT_NE(find<HomeLayer>(), nullptr);

    tap(id.smallClose);
    EXPECT_EQ(find<PopupLayer>(), nullptr);
}

TEST_F(Popups, ARewardLeadsOnOnlyWhenItHasSomewhereToGo) {
    open(FacebookPopup::create(FACEBOOK_POPUP_LOGIN, countRun));
    EXPECT_TRUE(shows("+5"));
    EXPECT_NEAR(label(Defines::string.loginSucceededText)->getWorldBoundingBox().center().x, VisibleRect::center().x,
                0.01);
    // With an action, Next runs it and leaves the popup standing, so it still has to be closed by
    // hand.
    tapItem(FACEBOOK_TAG_NEXT);
    tapItem(FACEBOOK_TAG_CLOSE);
    EXPECT_EQ(runs, 1);

    open(FacebookPopup::create(FACEBOOK_POPUP_SHARE, {}));
    EXPECT_TRUE(shows("+1"));
    // Without an action, Next has nowhere to lead and simply closes the popup.
    tapItem(FACEBOOK_TAG_NEXT);
    EXPECT_EQ(find<PopupLayer>(), nullptr);
}

TEST_F(Popups, TheStoryFollowsTheFingerAndSpringsBackAtBothEnds) {
    tap(id.homeInfo);
    tap(id.homeHiddenStory);
    const Label* story = label(Defines::string.story);
    const float start = story->getPosition().y;
    const Vec2 middle = VisibleRect::center();

    press(middle);
    // At its start the text cannot scroll further down; it follows the finger for 50 and springs
    // back once the touch ends.
    moveTo(middle - Vec2(0, 50));
    EXPECT_FLOAT_EQ(story->getPosition().y, start - 50);
    cancelTouch();
    wait(0.2);
    EXPECT_FLOAT_EQ(story->getPosition().y, start);

    // Twenty drags of 150 ask for 3000 in all, to bring the text to its end, where its lower edge
    // must rest at 0.
    for (int drags = 0; drags < 20; ++drags) {
        drag(middle, middle + Vec2(0, 150));
    }
    wait(0.2);
    EXPECT_NEAR(story->getBoundingBox().bottom(), 0, 0.01);

    tapItem(STORY_TAG_PLAY);
    waitForMap();
    // Created without an action, the story has no play button, and the close button takes the
    // middle.
    open(StoryPopup::create({}));
    EXPECT_EQ(item(STORY_TAG_PLAY), nullptr);
    EXPECT_NEAR(item(STORY_TAG_CLOSE)->getWorldBoundingBox().center().x, middle.x, 0.01);
}

TEST_F(Popups, ClosingTheSettingsPutsTheSwitchesBackButATapOutsideKeepsThem) {
    // Read from the managers and not from the popup, so this shows what is really in force: music,
    // sound, custom mode.
    const auto switches = [] {
        return std::vector{SoundManager::getInstance()->isMusicOn(), SoundManager::getInstance()->isSoundOn(),
                           GameManager::getInstance()->isCustomMode()};
    };
    const auto flipAll = [this] {
        open(SettingPopup::create());
        for (const int tag : {SETTING_TAG_MUSIC, SETTING_TAG_SOUND, SETTING_TAG_CUSTOM_MODE}) {
            tapItem(tag);
        }
    };
    goToMap();
    flipAll();
    // The switches act as soon as they are tapped, before anything is accepted; closing therefore
    // has to undo them.
    EXPECT_EQ(audio.music, "");
    tapItem(SETTING_TAG_CLOSE);
    EXPECT_THAT(switches(), ElementsAre(true, true, false));
    EXPECT_THAT(audio.music, HasSubstr("map_bg"));

    flipAll();
    // The settings stay as flipped here, unlike with the close button.
    tap(OUTSIDE);
    EXPECT_THAT(switches(), ElementsAre(false, false, true));
}

TEST_F(Popups, TheStoryModeNoteAppearsWhenCustomModeIsSwitchedOff) {
    const std::string note = "You are now playing Story mode.";
    open(SettingPopup::create());
    EXPECT_FALSE(shows(note));
    // The note is missing at first although story mode is on; it answers the act of switching
    // back. Custom gives no note, story gives it, custom takes it away.
    for (const bool custom : {true, false, true}) {
        tapItem(SETTING_TAG_CUSTOM_MODE);
        EXPECT_EQ(shows(note), !custom);
    }
}

TEST_F(Popups, AcceptingTheSettingsLeadsToWhereTheModeIsPlayed) {
    enum Outcome { STAYS, GOES_HOME, GOES_TO_MAP, ASKS_FOR_PHRASE };
    // Each row sets the place, the lives and the mode before the popup opens, then the mode on
    // accepting. For instance, on the map with a life, staying in story mode changes nothing,
    // while going over to custom leads home.
    const struct {
        UserLocation location;
        int lives;
        bool wasCustom;
        bool isCustom;
        Outcome outcome;
    } cases[] = {
        {USER_LOCATION_HOME, 1, false, true, STAYS},
        {USER_LOCATION_HOME, 1, true, false, STAYS},
        {USER_LOCATION_HOME, 0, true, true, GOES_HOME},
        {USER_LOCATION_MAP, 1, false, false, STAYS},
        {USER_LOCATION_MAP, 1, false, true, GOES_HOME},
        {USER_LOCATION_MAP, 0, false, false, GOES_TO_MAP},
        {USER_LOCATION_MAIN_GAME, 1, false, false, STAYS},
        {USER_LOCATION_MAIN_GAME, 1, true, false, GOES_TO_MAP},
        {USER_LOCATION_MAIN_GAME, 0, false, true, GOES_HOME},
        {USER_LOCATION_MAIN_GAME, 1, false, true, ASKS_FOR_PHRASE},
    };
    for (const auto& row : cases) {
        // Only the recorded location is set; the screen beneath may be a different one, left by an
        // earlier row.
        User::getInstance()->setLocation(row.location);
        User::getInstance()->setLifes(row.lives);
        GameManager::getInstance()->setCustomMode(row.wasCustom);
        open(SettingPopup::create());
        // The popup starts from the mode set above, so a single tap is needed only where the two
        // modes differ.
        if (row.isCustom != row.wasCustom) {
            tapItem(SETTING_TAG_CUSTOM_MODE);
        }
        tapItem(SETTING_TAG_ACCEPT);

        // The phrase popup stays open once it has appeared, so the row that asks for it has to
        // remain the last, or a later row would find it too.
        Outcome outcome = find<CustomGamePopup>() != nullptr ? ASKS_FOR_PHRASE : STAYS;
        if (find<LoadingLayer>() != nullptr) {
            // The loading screen stands between the two, and only what follows it tells home from
            // map.
            wait(3);
            outcome = find<MapLayer>() != nullptr ? GOES_TO_MAP : GOES_HOME;
        }
        // The pointer difference is the index of the row, counted from 0.
        EXPECT_EQ(outcome, row.outcome) << "row " << &row - cases;
        EXPECT_EQ(find<SettingPopup>(), nullptr);
    }
}

TEST_F(Popups, TheProfileFollowsALoginThatFailsAndOneThatSucceeds) {
    tap(id.homeInfo);
    tap(id.homeProfile);
    // Long names are cut to twelve characters and three dots. Jack Monkeyson has fourteen and
    // becomes Jack Monkeys... below.
    EXPECT_TRUE(shows("What's your ..."));
    tapItem(PROFILE_TAG_LOGIN);
    // Disabled while the login is pending, so that only one can be under way.
    EXPECT_FALSE(item(PROFILE_TAG_LOGIN)->isEnabled());
    cancelDialog();
    // The player has never logged in, so the home screen beneath says that it failed; the profile lets them try again.
    ASSERT_TRUE(shows("Unable to connect\nto Facebook!"));
    tapItem(SMALL_TAG_CLOSE);
    EXPECT_TRUE(item(PROFILE_TAG_LOGIN)->isEnabled());

    tapItem(PROFILE_TAG_LOGIN);
    logIn("Jack Monkeyson");
    tapItem(FACEBOOK_TAG_CLOSE);
    EXPECT_TRUE(shows("Jack Monkeys..."));
    // The five lives of the start and five for the login, read from the profile itself, which
    // updates while it is open.
    EXPECT_THAT(findAll<Label>(find<ProfilePopup>()), Contains(Pointee(Property(&Label::getString, "10"))));
    EXPECT_EQ(button(id.profileFacebookLogin), nullptr);
    tapItem(PROFILE_TAG_CLOSE);

    // The first popup has gone and the second has no login button: neither may trip over a late answer.
    open(ProfilePopup::create());
    EXPECT_EQ(item(PROFILE_TAG_LOGIN), nullptr);
    // Sent straight to the listeners, with no share under way, to stand for an answer that comes
    // late.
    FacebookHelper::getInstance()->notifyShareFailedToListeners();
    wait(0.25);
    // The home screen's alert, beside the profile, which still has no login button.
    EXPECT_TRUE(shows("Unable to share\nto Facebook!"));
    EXPECT_THAT(findAll<PopupLayer>(), UnorderedElementsAre(WhenDynamicCastTo<ProfilePopup*>(NotNull()),
                                                            WhenDynamicCastTo<SmallPopup*>(NotNull())));
    EXPECT_EQ(button(id.profileFacebookLogin), nullptr);
}

TEST_F(Popups, TheProfileOpensItsPagesAndStaysUnderTheStoreAlert) {
    std::vector<std::string> opened;
    // Keeps each address instead of opening it. The result is true for an address that is not
    // empty, which reports a successful launch.
    UrlOpener::setLauncher([&](const std::string& url) { return !opened.emplace_back(url).empty(); });
    open(ProfilePopup::create());
    tapItem(PROFILE_TAG_PRIVACY);
    tapItem(PROFILE_TAG_TERMS);
    EXPECT_THAT(opened, ElementsAre(StrEq(PRIVACY_POLICY_URL), StrEq(TERMS_OF_USE_URL)));

    tapItem(PROFILE_TAG_CART);
    EXPECT_TRUE(shows("Store is not yet functional\nin this version!"));
    EXPECT_EQ(item(SMALL_TAG_ACCEPT), nullptr);
    // The tap reaches only the alert on top, and the profile beneath must survive it.
    tap(OUTSIDE);
    wait(0.15);
    EXPECT_THAT(findAll<PopupLayer>(), ElementsAre(WhenDynamicCastTo<ProfilePopup*>(NotNull())));
}

// The base has already waited for the home screen, so each test starts on a board with no square
// tapped.
struct Finish : Popups {
    explicit Finish(const GameSetup& setup = {}) : Popups(setup) { goToBoard(); }

    /// Once the stars have landed and the counters have stopped.
    std::vector<std::string> texts() {
        auto* popup = waitFor<FinishPopup>();
        wait(1.2);
        std::vector<std::string> found;
        for (const Label* text : findAll<Label>(popup)) {
            found.push_back(text->getString());
        }
        return found;
    }

    // The banner hangs in the overlay and not in the scene, so it does not vanish with the popup
    // unless it is taken down.
    static bool showsAdvertisement() {
        return Director::get().getOverlay().getChildByTag(platform::OfflineAds::BANNER_TAG) != nullptr;
    }
    static std::string score() { return StringUtil::formatWithCommas(GameManager::getInstance()->getScores()); }
    int stars() const {
        return countPictures(id.finishStar1) + countPictures(id.finishStar2) + countPictures(id.finishStar3);
    }
};

TEST_F(Finish, ShowsTheFirstWinALaterOneAndALossAgainstTheBestScore) {
    winBoard();
    const std::string best = score();
    EXPECT_THAT(texts(), ElementsAre("+5", best, best));
    EXPECT_EQ(stars(), 3);
    EXPECT_EQ(countPictures(id.finishYouWinText), 1);
    EXPECT_TRUE(showsAdvertisement());
    EXPECT_FALSE(User::getInstance()->isFirstWinning());

    tapItem(FINISH_TAG_REPLAY);
    EXPECT_FALSE(showsAdvertisement());
    // This tap starts the clock, and the second that then passes lowers the score, so that it
    // differs from the best one.
    tap(characterSquares().at(0));
    wait(1.1);
    winBoard();
    EXPECT_THAT(texts(), ElementsAre("+1", AllOf(score(), Ne(best)), best));

    tapItem(FINISH_TAG_REPLAY);
    // The board is still the checkpoint's, wherever the switch stands.
    GameManager::getInstance()->setCustomMode(true);
    loseBoard();
    EXPECT_THAT(texts(), ElementsAre("0", best));
    GameManager::getInstance()->setCustomMode(false);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(countPictures(id.finishYouLoseText), 1);

    tapItem(FINISH_TAG_NEXT);
    waitForMap();
    EXPECT_FALSE(showsAdvertisement());
}

// Losing spends the only life, so both tests meet the result with none left and leaving it would
// lead to the map.
struct FinishOnLastLife : Finish {
    FinishOnLastLife() : Finish({.checkpoint = 2, .lives = 1}) {
        loseBoard();
        waitForPopup<FinishPopup>();
    }
};

TEST_F(FinishOnLastLife, ADoubleTapOutsideLeavesTheScreenOnce) {
    const int scenes = Director::get().getSceneCount();
    // Both within one frame, before the screen has changed.
    for (int taps = 0; taps < 2; ++taps) {
        // Sent to the dispatcher directly, because no frame may run between the two touches.
        Director::get().getEventDispatcher().beginTouch(OUTSIDE);
        Director::get().getEventDispatcher().endTouch(OUTSIDE);
    }
    wait(0);
    // One more scene, not two: the second touch must not start another change.
    EXPECT_EQ(Director::get().getSceneCount(), scenes + 1);
    waitForMap();
}

TEST_F(FinishOnLastLife, LivesEarnedByItsShareButtonKeepThePlayerInTheGame) {
    tapItem(FINISH_TAG_SHARE);
    logIn("Lynn");
    tapItem(FACEBOOK_TAG_CLOSE);
    // The login paid five lives onto none, so Replay returns to the board and not to the map. The
    // tap below spends one, which leaves four.
    tapItem(FINISH_TAG_REPLAY);
    tap(characterSquares().at(0));
    EXPECT_EQ(lives(), 4);
}

struct PopupLayout : Popups, WithParamInterface<Size> {
    PopupLayout() : Popups({.frameSize = GetParam(), .checkpoint = 26}) {}

    // Two opposite corners are enough for an upright rectangle. There is no tolerance here.
    static bool holds(const Rect& outer, const Rect& inner) {
        return outer.contains(inner.origin) && outer.contains({inner.right(), inner.top()});
    }
};

TEST_P(PopupLayout, TextsStayOnThePopupAndButtonsOnTheScreen) {
    // Twenty of a wide letter, to test how the profile holds a long name.
    User::getInstance()->setFirstName(std::string(20, 'W'));
    const std::vector<Handle<PopupLayer>> popups{
        SmallPopup::createAlert("Store is not yet functional\nin this version!"),
        SmallPopup::create("Conquer this challenge?", countRun),
        FacebookPopup::create(FACEBOOK_POPUP_LOGIN, {}),
        makeAndInit<CongratulationPopup>(),
        SettingPopup::create(),
        CustomGamePopup::create(),
        FinishPopup::create(),
        ProfilePopup::create(),
        StoryPopup::create({})};
    // Nothing is closed in this loop: each popup opens above the earlier ones and is measured as
    // it comes.
    for (PopupLayer* popup : popups) {
        const Sprite* panel = open(popup)->getBackgroundSprite();
        for (Node* child : panel->getChildren()) {
            if (const auto* text = dynamic_cast<Label*>(child)) {
                // Both boxes are in the panel's own coordinates, so only its direct children can
                // be compared like this.
                EXPECT_TRUE(holds(panel->getContentRect(), text->getBoundingBox())) << text->getString();
            }
        }
        for (const MenuItem* button : findAll<MenuItem>(popup)) {
            // Buttons may overhang their panel, so they are held to the screen, in world
            // coordinates.
            EXPECT_TRUE(holds(VisibleRect::getVisibleRect(), button->getWorldBoundingBox())) << typeid(*popup).name();
        }
    }
    const Label* story = label(Defines::string.story);
    // Text taller than its label would not be shown in full.
    EXPECT_LE(story->getTextSize().height, story->getContentSize().height);
}

// From 3:4, the widest, to 9:20, the narrowest.
INSTANTIATE_TEST_SUITE_P(Frames, PopupLayout,
                         Values(Size{640, 960}, Size{640, 1136}, Size{720, 1280}, Size{768, 1024}, Size{1080, 1920},
                                Size{1080, 2400}, Size{1600, 2560}));

} // namespace
