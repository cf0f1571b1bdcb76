#pragma once

#include <map>
#include <string>

// Effects and musics are numbered separately.
inline constexpr int SOUND_NORMAL_BUTTON = 1001;
inline constexpr int SOUND_SPAM_BUTTON = 1002;
inline constexpr int SOUND_FINISH_WIN = 1003;
inline constexpr int SOUND_FINISH_LOSE = 1004;
inline constexpr int SOUND_COUNTDOWN = 1005;
inline constexpr int SOUND_SQUARE_SELECTED = 1006;

inline constexpr int MUSIC_HOME = 1001;
inline constexpr int MUSIC_MAP = 1002;
inline constexpr int MUSIC_MAIN_GAME = 1003;
inline constexpr int MUSIC_COUNTDOWN = 1004;

/// Plays the effects and musics by number, under the player's two switches, which it keeps in the settings.
/// An unknown number plays nothing.
class SoundManager {
public:
    static SoundManager* getInstance();

    void addSound(int id, const std::string& path);
    void addMusic(int id, const std::string& path);
    void loadDefaultValue();

    /// Returns `id`, or 0 when nothing is played.
    int playSound(int id);
    void stopSound(unsigned int handle) const;

    void playBackgroundMusic(int id);
    void resumeBackgroundMusic() const;
    void pauseBackgroundMusic();
    void forcePauseBackgroundMusic();
    void stopBackgroundMusic();

    bool isSoundOn() const { return soundOn; }
    void setSoundOn(bool on);
    bool isMusicOn() const { return musicOn; }
    /// With `apply`, also starts `musicId` or stops the music.
    void setMusicOn(bool on, int musicId, bool apply);

private:
    SoundManager();

    bool musicOn = false;
    bool soundOn = true;
    std::map<int, std::string> sounds;
    std::map<int, std::string> musics;
};
