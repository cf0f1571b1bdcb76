#pragma once

#include <memory>

namespace engine {
class Node;
}
class Board;
class BoardLayer;
class Square;

/// The only road from the game screen and its popups to the rules of the running puzzle.
class GameController {
public:
    static GameController* getInstance();

    /// Makes the board of the current game, and adds its view to `parent`, the game screen.
    BoardLayer* showBoard(engine::Node* parent);
    void onViewClosed(const BoardLayer* view);

    // These do nothing unless a board is showing.
    void onSquareSelected(Square* square);
    void onResetGameSelected();
    void onTimerActive();

    /// Leaves for the map, or for the home screen in custom mode.
    void onBackSelected();

private:
    GameController();
    ~GameController();

    std::unique_ptr<Board> board;
    BoardLayer* boardLayer = nullptr;
};
