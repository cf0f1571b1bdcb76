/*
 * Checks how the stored switches for effects and music govern what reaches the audio layer, which
 * a recording double replaces. Each test gets its own data folder, so switches saved in one do not
 * carry over. The manager is a shared instance.
 */
#include "resources/SoundManager.h"

#include "storage/DBHelper.h"
#include "support/RecordingAudio.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>

namespace {

struct SoundManagerTest : testing::Test {
    TemporaryDataFolder folder;
    RecordingAudio& audio = RecordingAudio::install();
};

} // namespace

TEST_F(SoundManagerTest, StoredSwitchesSilenceEffectsAndMusic) {
    DBHelper::saveBool("sound-status", false);
    DBHelper::saveBool("music-status", false);
    SoundManager* sounds = SoundManager::getInstance();
    EXPECT_EQ(sounds->playSound(SOUND_NORMAL_BUTTON), 0);
    sounds->playBackgroundMusic(MUSIC_MAP);
    EXPECT_TRUE(audio.effects.empty() && audio.music.empty());

    sounds->setSoundOn(true);
    EXPECT_EQ(sounds->playSound(SOUND_NORMAL_BUTTON), SOUND_NORMAL_BUTTON);
    // No sound belongs to this number, so the answer is 0, as for a silenced one, and nothing is
    // recorded.
    EXPECT_EQ(sounds->playSound(7), 0);
    EXPECT_THAT(audio.effects, testing::ElementsAre("sounds/normal_button.mp3"));
    EXPECT_TRUE(DBHelper::getBool("sound-status", false));
}

TEST_F(SoundManagerTest, MusicSwitchTouchesTheMusicOnlyWhenApplied) {
    SoundManager* sounds = SoundManager::getInstance();
    sounds->setMusicOn(true, MUSIC_MAIN_GAME, true);
    // With false as the last argument the switch is stored but the running music plays on; the
    // later call with true stops it.
    sounds->setMusicOn(false, MUSIC_MAP, false);
    EXPECT_EQ(audio.music, "sounds/main_game_bg.mp3");
    EXPECT_FALSE(DBHelper::getBool("music-status", true));
    sounds->setMusicOn(false, MUSIC_MAP, true);
    EXPECT_EQ(audio.music, "");
}
