#pragma once

#include <vector>

/// Picks the cells for a phrase's characters one by one, at random, but so that they do not clump: it avoids three in a
/// line and filled 2 x 2 blocks for as long as there is another cell to take.
class Placement {
public:
    Placement(int rows, int columns);

    /// Fills one more cell and gives its number. A full board gives cell 0.
    int takeCell();

private:
    enum class Cell { Candidate, Blocked, Filled };

    struct Offset {
        int row = 0;
        int column = 0;
    };

    int chooseCell() const;
    void avoidBlock(int cell);
    void avoidLine(int cell, Offset step);
    /// Null beyond the board's edge.
    Cell* neighbour(int cell, Offset offset);
    bool isFilled(int cell, Offset offset);
    void block(int cell, Offset offset);

    int rows;
    int columns;
    std::vector<Cell> cells;
};
