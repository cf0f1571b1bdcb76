#pragma once

#include "model/Game.h"
#include "model/Square.h"

#include <memory>
#include <string>
#include <vector>

/// The grid of `GameManager`'s current game. It hides the phrase, keeps the run of correct taps and tells
/// `GameManager` of the first tap, of every tap and of the win.
class Board {
public:
    Board();

    /// The same squares with the phrase in new places, and no tap yet.
    void reset();
    /// One tap.
    void update(Square* square);

    /// No square has been tapped since the board was built or reset.
    bool isFistSelected() const { return selected == nullptr; }
    /// The run holds every character.
    bool isFinish() const;
    /// The run is not empty, so the last tap found a character.
    bool isCorrect() const { return !corrects.empty(); }
    /// False when the last tap found a character right after a miss.
    bool isBeforeCorrect() const;
    Square* selectedSquare() const { return selected; }
    Square* beforeSelectedSquare() const { return beforeSelected; }

    std::vector<Square*> getSquares() const;
    Square* squareAt(int index) const { return squares.at(index).get(); }
    int numberOfSquares() const { return static_cast<int>(squares.size()); }
    /// The length of the run that wins.
    int numberOfCorrectSquares() const { return game->numberOfCharacters(); }
    /// The phrase without its tabs, line feeds and spaces.
    std::string getRequiredString() const;

    int getRow() const { return row; }
    void setRow(int row) { this->row = row; }
    int getColumn() const { return column; }
    void setColumn(int column) { this->column = column; }

private:
    void init();
    void prepare();
    void checkStartGame() const;
    void change(Square* square);
    void checkFinishGame() const;

    const Game* game;
    int row;
    int column;
    std::string phrase;
    Square* beforeSelected = nullptr;
    Square* selected = nullptr;
    std::vector<Square*> corrects;
    std::vector<std::unique_ptr<Square>> squares;
};
