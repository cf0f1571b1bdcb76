/*
 * Pins down which resource profile a frame size in pixels selects, and what a launched game then
 * takes from it. The first test asks the choice alone. The second starts a whole game and reads
 * the results back from the engine's and the game's global objects.
 */
#include "app/tagResource.h"
#include "engine/app/Application.h"
#include "engine/files/FileSystem.h"
#include "resources/GameParams.h"
#include "support/GameTest.h"

using namespace engine;

// The limits are inclusive: 320 x 480 still gets "iphonesd", and one more pixel of width moves on
// to "iphone4".
TEST(Profiles, AFrameTakesTheFirstThatCoversItOrElseTheLast) {
    const std::pair<Size, std::string> cases[]{
        {{240, 320}, "iphonesd"},   {{320, 480}, "iphonesd"},     {{321, 480}, "iphone4"},
        {{540, 960}, "iphone4"},    {{600, 1024}, "iphone5"},     {{700, 1000}, "iphone6"},
        {{768, 1024}, "ipadsd"},    {{800, 1280}, "iphone6plus"}, {{1080, 1920}, "iphone6plus"},
        {{1280, 800}, "ipadhd"},    {{1440, 2560}, "tabpro84"},   {{1440, 3200}, "tabpro84"},
        {{2048, 2048}, "tabpro84"},
    };
    for (const auto& [frame, directory] : cases) {
        EXPECT_EQ(tagResource::forFrame(frame).directory, directory) << frame.width << " x " << frame.height;
    }
}

TEST(Profiles, LaunchingLaysTheGameOutForTheFrame) {
    const GameDriver game({.frameSize = {720, 1440}});
    EXPECT_THAT(FileSystem::get().getSearchPaths(), testing::ElementsAre("common", "iphone6plus"));
    // The visible area has the frame's 1:2 shape, since 720 / 414 and 1440 / 828 are the same
    // factor.
    EXPECT_EQ(Director::get().getVisibleSize(), (Size{414, 828}));
    EXPECT_FLOAT_EQ(Director::get().getContentScale(), 2272.0F / 736);
    // From the middle of the visible area, not of the design; and the profile's fonts over the common ones.
    EXPECT_EQ(GameParams::getInstance()->homePlayPosition, Vec2(207, 414));
    EXPECT_EQ(GameParams::getInstance()->bonusFontSize, 23);
    EXPECT_EQ(Application::get()->getContextAttributes(), (ContextAttributes{8, 8, 8, 8, 24, 8}));
}
