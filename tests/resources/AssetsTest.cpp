/*
 * Loads the pictures, fonts and sounds that the game's own constants name, so a missing or
 * unreadable one fails here. The fixture captures the log, and tests expect no errors in it beyond
 * one provoked on purpose. Pictures come from walking the id table, sounds from walking number
 * ranges.
 */
#include "engine/audio/MixerAudio.h"
#include "engine/base/Strings.h"
#include "engine/graphics/TextureCache.h"
#include "engine/text/Label.h"
#include "resources/Defines.h"
#include "resources/SoundManager.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <span>

using namespace engine;

namespace {

struct AssetsTest : EngineTest {
    LogCapture log;
};

std::set<std::string> everyPicture() {
    // `Id` is nothing but texts, so it can be walked without naming all of them again.
    static_assert(std::is_standard_layout_v<Id> && sizeof(Id) == 220 * sizeof(std::string));
    // Reads the struct as a plain array of strings. The assertion above stops the build when the
    // number of texts changes, so its 220 must be kept in step.
    const std::span paths(reinterpret_cast<const std::string*>(&Defines::id), sizeof(Id) / sizeof(std::string));
    std::set<std::string> pictures;
    for (const std::string& path : paths) {
        for (const int star : {1, 2, 3}) {
            // A path with a placeholder gives three names; one without gives the same name three
            // times, which the set folds into one.
            pictures.insert(format(path.c_str(), star));
        }
    }
    return pictures;
}

} // namespace

TEST_F(AssetsTest, EveryPictureLoadsAndShowsSomething) {
    for (const std::string& path : everyPicture()) {
        const auto texture = TextureCache::get().load(path);
        ASSERT_TRUE(texture) << path;
        const Image image = texture->load({8, 8});
        EXPECT_TRUE(std::ranges::any_of(image.pixels, [](Rgba pixel) { return pixel.a > 0; })) << path;
        // Reads as a condition: a picture of exactly 1536 by 2272 must be opaque, and other sizes
        // pass.
        EXPECT_TRUE(texture->getSize() != (PixelSize{1536, 2272}) || image.isOpaque()) << path;
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(AssetsTest, BothFontsLoad) {
    for (const char* font : {DISPLAY_FONT, TEXT_FONT}) {
        EXPECT_GT(Label::create("Jack", font, 20)->getContentSize().width, 20) << font;
    }
}

TEST_F(AssetsTest, EverySoundPlaysOnTheMixer) {
    // Must be set before the mixer opens; SDL's dummy driver needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = openMixerAudio();
    ASSERT_TRUE(mixer);
    Audio::install(std::move(mixer));
    for (int effect = SOUND_NORMAL_BUTTON; effect <= SOUND_SQUARE_SELECTED; ++effect) {
        SoundManager::getInstance()->playSound(effect);
    }
    for (int music = MUSIC_HOME; music <= MUSIC_COUNTDOWN; ++music) {
        SoundManager::getInstance()->playBackgroundMusic(music);
    }
    EXPECT_THAT(log.errors(), testing::IsEmpty());

    // Comes after the check for an empty log, because this missing file adds an error of its own.
    EXPECT_EQ(Audio::get().playEffect("sounds/nowhere.mp3"), 0);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("nowhere.mp3")));
    Audio::install(nullptr);
}
