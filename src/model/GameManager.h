#pragma once

#include "model/Game.h"
#include "model/GameState.h"
#include "model/MapPoint.h"
#include "services/AnythingHelper.h"

#include <optional>
#include <string>

/// The state of play: the current puzzle, its taps and countdown, what it scores, and all that a win brings about.
class GameManager {
public:
    static GameManager* getInstance();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    /// Always the same object; a new game overwrites it.
    Game* getGame() { return &game; }
    /// The checkpoint's puzzle becomes the current game.
    void newGame(const MapPoint* point);
    /// Fills `game` with the checkpoint's puzzle.
    void newGame(const MapPoint* point, Game* game);
    /// A custom game.
    void newGame(int rows, int columns, const std::string& phrase);
    /// Whether a win counts for the map. The custom-mode switch cannot tell: it can be flipped in mid-game.
    bool isCheckpointGame() const { return checkpoint.has_value(); }
    /// Takes the limits of the custom mode from the newest checkpoint.
    void setMaxGame();

    /// Charges the life that the first tap of a board costs.
    void executeFirstSelected();
    void startGame();
    void resetGame();
    void addTabCount() { ++tabCount; }
    void onTimeDecrease() { decreaseRemainTime(); }
    void decreaseRemainTime();
    void finishGame(bool won);
    /// Pays the bonus lives and stores the result. A game that has already ended is left alone.
    void updateWhenWon();
    /// Settles the player's first win: `getBonusLifes` stops answering 5. Its achievement is pending from the win on.
    /// It may be called at any time and any number of times.
    void updateWhenFirstWinning();

    bool isFinish() const { return isWon() || isLose(); }
    bool isWon() const { return state == GAME_STATE_WON; }
    bool isLose() const { return state == GAME_STATE_LOST; }

    /// The time limit, in seconds.
    int getTime() const;
    int remainTime() const { return remainingTime; }
    int spendTime() const { return getTime() - remainTime(); }
    int getMaxScore() const;
    /// 0 unless the game is won; then it has no lower bound.
    int getScores() const;
    int getStars() const;
    int getBonusLifes() const;

    // The limits of a custom game. Sizes are areas.
    int minSize() const;
    int maxSize() const;
    int maxPlayableSize() const { return maxGame.area(); }
    int maxPlayableChars(int area) const;

    GameState getState() const { return state; }
    void setState(GameState state) { this->state = state; }
    int getTabCount() const { return tabCount; }
    void setTabCount(int tabCount) { this->tabCount = tabCount; }
    /// The achievement that the map screen will unlock next, or `ACHIEVEMENT_NONE`. It is stored, so that a run that
    /// ends before the map leaves it to the next.
    int getAchievement() const { return achievement; }
    void setAchievement(int achievement);
    bool isCustomMode() const { return customMode; }
    void setCustomMode(bool customMode) { this->customMode = customMode; }

private:
    GameManager() { init(); }

    void init();
    void recordCheckpointWin(int index);

    GameState state = GAME_STATE_READY;
    int tabCount = 0;
    int achievement = ACHIEVEMENT_NONE;
    bool customMode = false;
    Game game;
    /// The number of the checkpoint that `game` was made from.
    std::optional<int> checkpoint;
    Game maxGame;
    int remainingTime = 0;
};
