/*
 * Checks positions against the real pictures and screen sizes. The fixture runs its tests once for
 * each profile in the table, with a scene of that profile's size and freshly filled parameters.
 * Pictures are then placed as the parameters say, and their boxes are compared with the screen
 * edges. A separate test pins exact positions for two further profiles.
 */
#include "resources/GameParams.h"

#include "resources/Defines.h"
#include "resources/GameParamsTables.h"
#include "resources/PictureScale.h"
#include "resources/VisibleRect.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Profile {
    const char* name;
    // A pointer to the member function that fills in the profile; the fixture calls it on its own
    // parameters.
    void (GameParams::*init)();
    Size design;
};

constexpr Profile PROFILES[]{
    {"iphonesd", &GameParams::initIphonesd, {320, 480}}, {"iphone5", &GameParams::initIphone5, {320, 568}},
    {"iphone6", &GameParams::initIphone6, {375, 667}},   {"iphone6plus", &GameParams::initIphone6plus, {414, 736}},
    {"ipadsd", &GameParams::initIpadsd, {768, 1024}},
};

struct LayoutTest : testing::TestWithParam<Profile> {
    // The scene starts first because some positions follow the visible area. The profile's values
    // come after the common ones, so they win where both set the same field.
    LayoutTest() {
        driver.startEmptyScene(design.width, contentScaleFor(design));
        params.initCommon();
        (params.*GetParam().init)();
    }

    // Without a parent the position counts as screen coordinates; with one it counts from the
    // parent's own origin.
    static Sprite* place(const std::string& picture, Vec2 position, Node* parent = nullptr) {
        Sprite* sprite = Sprite::create(picture);
        sprite->setPosition(position);
        if (parent != nullptr) {
            parent->addChild(sprite);
        }
        return sprite;
    }

    // Must stay above the driver, which is built from it.
    Size design = GetParam().design;
    TemporaryDataFolder folder;
    EngineDriver driver{design};
    GameParams params;
    const Id& id = Defines::id;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Profiles, LayoutTest, testing::ValuesIn(PROFILES),
                         [](const auto& test) { return test.param.name; });

TEST_P(LayoutTest, StripsReachBothSidesAndTheirOwnEdge) {
    for (const auto& [picture, position] : {std::pair{id.homeBottomBg, params.homeBottomBgPosition},
                                            {id.mapHubBottom, params.mapHubBottomPosition},
                                            {id.mapHubTop, params.mapHubTopPosition},
                                            {id.mainBotBg, params.mainBottomBgPosition},
                                            {id.mainTopBg, params.mainTopBgPosition},
                                            {id.snowBotBg, params.snowBottomBgPosition},
                                            {id.snowTopBg, params.snowTopBgPosition}}) {
        SCOPED_TRACE(picture);
        const Rect strip = place(picture, position)->getBoundingBox();
        // A strip must span the whole width and touch or pass the bottom or top edge, or a gap
        // would show.
        EXPECT_LE(strip.left(), 0);
        EXPECT_GE(strip.right(), design.width);
        // The map's bars find their own height when they slide in.
        EXPECT_TRUE(strip.bottom() <= 0 || strip.top() >= design.height || picture.starts_with("map_hub"));
    }
}

TEST_P(LayoutTest, ButtonsOnStripsStayOnTheScreen) {
    Sprite* home = place(id.homeBottomBg, params.homeBottomBgPosition);
    Sprite* bottomBar = place(id.mapHubBottom, params.mapHubBottomPosition);
    Sprite* topBar = place(id.mapHubTop, params.mapHubTopPosition);
    Sprite* back = place(id.mapHubBack, params.mapHubBackPosition, topBar);
    // With this anchor the position marks the middle of the left edge, so it must be set before
    // the box is measured.
    back->setAnchorPoint(anchor::LEFT);
    for (const Sprite* button :
         {place(id.homeSettings, params.homeSettingsPosition, home), place(id.homeInfo, params.homeInfoPosition, home),
          place(id.homeSettings, params.mapHubSettingsPosition, bottomBar),
          place(id.homeInfo, params.mapHubInfoPosition, bottomBar), back}) {
        // The buttons are children of strips, so only their world boxes can be compared with the
        // screen.
        EXPECT_GT(button->getWorldBoundingBox().left(), 0) << button->getPictureName();
        EXPECT_LT(button->getWorldBoundingBox().right(), design.width) << button->getPictureName();
    }
}

TEST(GameParamsTest, ScreenPositionsFollowTheVisibleHeightAndPicturePositionsTheScale) {
    EngineDriver driver({1080, 2400});
    driver.startEmptyScene(768);
    GameParams params;
    params.initTabPro84();
    // A 1080 by 2400 window shown 768 wide is 2400 * 768 / 1080 = 1706.67 high, with its middle at
    // 853.33.
    EXPECT_THAT(VisibleRect::rightTop(), IsAt(Vec2(768, 1706.67)));
    // Measured from the top, so it moves with the visible height, while the reset button below
    // keeps a fixed distance from the bottom.
    EXPECT_THAT(params.mainBackPosition, IsAt(Vec2(58.5, 1706.67 - 47.5)));
    EXPECT_THAT(params.homePlayPosition, IsAt(Vec2(384.5, 853.33 + 0.5)));
    EXPECT_THAT(params.mainResetPosition, IsAt(Vec2(385.5, 74.5)));
    // A position inside a picture is multiplied by the scale instead: 60.5 * 2.36667 is about
    // 143.2.
    EXPECT_THAT(params.smallClosePosition, IsAt(Vec2(60.5, 3.5) * (4.73333F / 2)));

    // Fills the same object again, so values of the earlier profile must give way.
    params.initIphone4();
    EXPECT_THAT(params.homeInfoPosition, IsAt(Vec2(296, 55.5)));
    EXPECT_THAT(params.mapHubBackPosition, IsAt(Vec2(14, 23)));
}
