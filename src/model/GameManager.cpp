#include "model/GameManager.h"

#include "model/BonusTimer.h"
#include "model/MapManager.h"
#include "model/ResourceManager.h"
#include "model/User.h"
#include "platform/BuildSettings.h"
#include "services/PlayServicesUtil.h"
#include "storage/DBHelper.h"

#include <algorithm>

namespace {

constexpr const char* ACHIEVEMENT_KEY = "pending-achievement";

constexpr int CHECKPOINTS_PER_LEVEL = 26;
/// Every board has at least as many empty cells as characters.
constexpr int CELLS_PER_CHARACTER = 2;
constexpr int MIN_SIDE = 3;
constexpr int MAX_SIDE = 8;

constexpr int SECONDS_FOR_SMALLEST_BOARD = 50;
constexpr int SECONDS_PER_FURTHER_ROW = 10;

constexpr int POINTS_PER_CHARACTER = 300;
constexpr int POINTS_PER_CELL = 1000;
constexpr int POINTS_PER_LEVEL = 10000;
constexpr int PENALTY_PER_SECOND = 200;
constexpr int PENALTY_PER_TAP = 100;

constexpr int LIFES_FOR_FIRST_WIN = 5;
constexpr int LIFES_FOR_GOOD_WIN = 1;
constexpr int STARS_OF_GOOD_WIN = 2;

int boardSideFor(int characters) {
    int side = 0;
    while (side * side < CELLS_PER_CHARACTER * characters) {
        ++side;
    }
    return side;
}

} // namespace

GameManager* GameManager::getInstance() {
    // Never destroyed: screens that go down at exit may still ask for it.
    static auto* const instance = new GameManager;
    return instance;
}

void GameManager::init() {
    achievement = DBHelper::getInt(ACHIEVEMENT_KEY, ACHIEVEMENT_NONE);
    setMaxGame();
    newGame(MapManager::getInstance()->top());
}

void GameManager::newGame(const MapPoint* point) {
    newGame(point, &game);
}

void GameManager::newGame(const MapPoint* point, Game* game) {
    const int index = point->getIndex();
    const std::string phrase = ResourceManager::getInstance()->getText(index - 1);
    game->setLevel((index + CHECKPOINTS_PER_LEVEL - 1) / CHECKPOINTS_PER_LEVEL);
    game->setString(vek::StringUtil::toUppercase(vek::StringUtil::adjustString(phrase)));
    const int side = boardSideFor(game->numberOfCharacters());
    game->setRow(side);
    game->setColumn(side);
    if (game == getGame()) {
        checkpoint = index;
        // The map can also grow without a win, when a database that was out of reach comes back.
        setMaxGame();
    }
}

void GameManager::newGame(int rows, int columns, const std::string& phrase) {
    game.setRow(rows);
    game.setColumn(columns);
    game.setString(phrase);
    checkpoint.reset();
}

void GameManager::setMaxGame() {
    newGame(MapManager::getInstance()->top(), &maxGame);
}

void GameManager::executeFirstSelected() {
    User* user = User::getInstance();
    user->minusLifes(1);
    if (user->getTotalLifes() == User::FULL_LIFES - 1) {
        BonusTimer::getInstance()->saveTime();
    }
}

void GameManager::startGame() {
    // The last chance to settle a first win, before the next win would be paid as another first.
    updateWhenFirstWinning();
    tabCount = 0;
    remainingTime = getTime();
    state = GAME_STATE_PLAYING;
}

void GameManager::resetGame() {
    startGame();
    state = GAME_STATE_RESET;
}

void GameManager::decreaseRemainTime() {
    if (remainingTime > 0 && --remainingTime == 0) {
        finishGame(false);
    }
}

void GameManager::finishGame(bool won) {
    if (won) {
        updateWhenWon();
    } else {
        state = GAME_STATE_LOST;
    }
}

void GameManager::updateWhenWon() {
    if (isFinish()) {
        return;
    }
    state = GAME_STATE_WON;
    User* user = User::getInstance();
    if (user->isFirstWinning()) {
        // Stored before the first-win flag: once that is stored, no later run takes a win for the first again.
        setAchievement(ACHIEVEMENT_FIRST_WIN);
    }
    user->addLifesForWin(getBonusLifes());
    if (checkpoint) {
        recordCheckpointWin(*checkpoint);
    }
}

void GameManager::recordCheckpointWin(int index) {
    // The first win's achievement is never earned again, so it stays pending until the map has unlocked it.
    if (achievement != ACHIEVEMENT_FIRST_WIN) {
        setAchievement(index);
    }

    MapManager* map = MapManager::getInstance();
    MapPoint* point = map->at(index);
    const int scores = getScores();
    const int previousScores = point->getScores();
    point->setScores(scores);
    point->setStars(getStars());
    map->update(point);
    setMaxGame();

    // Only the last checkpoint is still the newest after its win; it has its own earlier score to beat.
    const int scoresToBeat = point == map->top() ? previousScores : map->top()->getScores();
    if (scores > scoresToBeat) {
        com::vek::plugin::PlayServicesUtil::submitHighScore(LEADERBOARD_ID, scores);
    }
}

void GameManager::updateWhenFirstWinning() {
    User* user = User::getInstance();
    if (isWon() && user->isFirstWinning()) {
        setAchievement(ACHIEVEMENT_FIRST_WIN);
        user->setFirstWinning(false);
    }
}

void GameManager::setAchievement(int achievement) {
    // The map clears it at every entry; a write that changes nothing is spared.
    if (achievement != this->achievement) {
        this->achievement = achievement;
        DBHelper::saveInt(ACHIEVEMENT_KEY, achievement);
    }
}

int GameManager::getTime() const {
    return SECONDS_FOR_SMALLEST_BOARD + SECONDS_PER_FURTHER_ROW * (game.getRow() - MIN_SIDE);
}

int GameManager::getMaxScore() const {
    return game.numberOfCharacters() * POINTS_PER_CHARACTER + game.area() * POINTS_PER_CELL +
           game.getLevel() * POINTS_PER_LEVEL;
}

int GameManager::getScores() const {
    return isWon() ? getMaxScore() - spendTime() * PENALTY_PER_SECOND - tabCount * PENALTY_PER_TAP : 0;
}

int GameManager::getStars() const {
    if (!isWon()) {
        return 0;
    }
    if (tabCount > 2 * game.area()) {
        return 1;
    }
    // Full marks allow one look at every cell and then one run.
    return tabCount > game.area() + game.numberOfCharacters() ? 2 : MAX_STARS;
}

int GameManager::getBonusLifes() const {
    if (User::getInstance()->isFirstWinning()) {
        return LIFES_FOR_FIRST_WIN;
    }
    return getStars() >= STARS_OF_GOOD_WIN ? LIFES_FOR_GOOD_WIN : 0;
}

int GameManager::minSize() const {
    return MIN_SIDE * MIN_SIDE;
}

int GameManager::maxSize() const {
    return MAX_SIDE * MAX_SIDE;
}

int GameManager::maxPlayableChars(int area) const {
    return std::min(area / CELLS_PER_CHARACTER, maxGame.numberOfCharacters());
}
