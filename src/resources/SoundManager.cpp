/*
 * Maps effect and music numbers to files and passes requests on to Audio, as far as the player's
 * two switches allow. The first getInstance() call registers and preloads the files, sets the
 * music volume and reads the switches from DBHelper. After that, each setter changes the switch in
 * memory and stores it at once.
 */
#include "resources/SoundManager.h"

#include "engine/audio/Audio.h"
#include "storage/DBHelper.h"

using engine::Audio;

namespace {

constexpr const char* MUSIC_KEY = "music-status";
constexpr const char* SOUND_KEY = "sound-status";
// Registered both as an effect and as a music, so it is preloaded both ways.
constexpr const char* COUNTDOWN_FILE = "sounds/10s_countdown.mp3";
constexpr float MUSIC_VOLUME = 0.5F;

} // namespace

SoundManager* SoundManager::getInstance() {
    // Built on the first call, so that call bears the cost of the preloading.
    static SoundManager instance;
    return &instance;
}

SoundManager::SoundManager() {
    addSound(SOUND_NORMAL_BUTTON, "sounds/normal_button.mp3");
    addSound(SOUND_FINISH_LOSE, "sounds/finish_lose.wav");
    addSound(SOUND_FINISH_WIN, "sounds/finish_win.wav");
    addSound(SOUND_SPAM_BUTTON, "sounds/spam_button.mp3");
    addSound(SOUND_COUNTDOWN, COUNTDOWN_FILE);
    addSound(SOUND_SQUARE_SELECTED, "sounds/square_selected.mp3");

    addMusic(MUSIC_HOME, "sounds/home_bg.mp3");
    addMusic(MUSIC_MAP, "sounds/map_bg.mp3");
    addMusic(MUSIC_MAIN_GAME, "sounds/main_game_bg.mp3");
    addMusic(MUSIC_COUNTDOWN, COUNTDOWN_FILE);

    Audio::get().setMusicVolume(MUSIC_VOLUME);
    loadDefaultValue();
}

void SoundManager::addSound(int id, const std::string& path) {
    // A number that is already taken keeps its first path, because try_emplace does not overwrite.
    sounds.try_emplace(id, path);
    Audio::get().preloadEffect(path);
}

void SoundManager::addMusic(int id, const std::string& path) {
    musics.try_emplace(id, path);
    Audio::get().preloadMusic(path);
}

void SoundManager::loadDefaultValue() {
    // With `apply` false the music number is not used and nothing starts to play. The setters
    // write back the value just read, so a first run stores the default, true.
    setMusicOn(DBHelper::getBool(MUSIC_KEY, true), MUSIC_HOME, false);
    setSoundOn(DBHelper::getBool(SOUND_KEY, true));
}

int SoundManager::playSound(int id) {
    // The lookup must come before sounds[id], which would insert an empty path for an unknown
    // number.
    if (!soundOn || !sounds.contains(id)) {
        return 0;
    }
    Audio::get().playEffect(sounds[id]);
    return id;
}

void SoundManager::stopSound(unsigned int handle) const {
    if (soundOn) {
        Audio::get().stopEffect(handle);
    }
}

void SoundManager::playBackgroundMusic(int id) {
    // A request made while music is off is dropped, not remembered. That is why setMusicOn needs
    // the number of the music to start.
    if (musicOn && musics.contains(id)) {
        Audio::get().playMusic(musics[id]);
    }
}

void SoundManager::resumeBackgroundMusic() const {
    if (musicOn) {
        Audio::get().resumeMusic();
    }
}

void SoundManager::pauseBackgroundMusic() {
    Audio::get().pauseMusic();
}

void SoundManager::forcePauseBackgroundMusic() {
    if (musicOn) {
        pauseBackgroundMusic();
    }
}

void SoundManager::stopBackgroundMusic() {
    Audio::get().stopMusic();
}

void SoundManager::setSoundOn(bool on) {
    soundOn = on;
    DBHelper::saveBool(SOUND_KEY, on);
}

void SoundManager::setMusicOn(bool on, int musicId, bool apply) {
    musicOn = on;
    DBHelper::saveBool(MUSIC_KEY, on);
    if (apply) {
        on ? playBackgroundMusic(musicId) : stopBackgroundMusic();
    }
}
