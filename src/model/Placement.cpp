/*
 * Hands out board cells at random while steering away from clumps. Each cell starts as a
 * candidate. `takeCell` fills one and then blocks candidates near it that would complete a 2 x 2
 * block or a line of three. Blocked cells are a reserve, used only once no candidate is left.
 * Cells are numbered row by row, and `neighbour` turns offsets into cells for all the checks.
 */
#include "model/Placement.h"

#include "model/Random.h"

#include <algorithm>
#include <array>

Placement::Placement(int rows, int columns) : rows(rows), columns(columns), cells(rows * columns, Cell::Candidate) {}

int Placement::takeCell() {
    const int cell = chooseCell();
    // On a board without cells `chooseCell` still gives 0, and `at` then throws.
    cells.at(cell) = Cell::Filled;
    avoidBlock(cell);
    avoidLine(cell, {.column = 1});
    avoidLine(cell, {.row = 1});
    return cell;
}

int Placement::chooseCell() const {
    std::vector<int> candidates;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        if (cells[cell] == Cell::Candidate) {
            candidates.push_back(cell);
        }
    }
    // This check also keeps the remainder below from dividing by zero.
    if (!candidates.empty()) {
        return candidates[Random::next() % candidates.size()];
    }
    // The reserve is used in order, not at random: the lowest blocked number comes first.
    const auto blocked = std::ranges::find(cells, Cell::Blocked);
    return blocked != cells.end() ? static_cast<int>(blocked - cells.begin()) : 0;
}

void Placement::avoidBlock(int cell) {
    // Towards the far corner of each 2 x 2 block around the cell. Only the first that is nearly full is dealt with.
    constexpr std::array<Offset, 4> CORNERS{{{1, -1}, {-1, -1}, {-1, 1}, {1, 1}}};
    for (const Offset corner : CORNERS) {
        // The three cells that make up a 2 x 2 block with the new one. If the new cell is at row
        // 1, column 1, and (0, 1) and (1, 0) are filled, `block` marks (0, 0) and leaves the
        // filled two alone.
        const std::array<Offset, 3> others{{corner, {.row = corner.row}, {.column = corner.column}}};
        if (std::ranges::count_if(others, [&](Offset other) { return isFilled(cell, other); }) >= 2) {
            for (const Offset other : others) {
                block(cell, other);
            }
            return;
        }
    }
}

void Placement::avoidLine(int cell, Offset step) {
    const auto along = [step](int steps) { return Offset{step.row * steps, step.column * steps}; };
    // Only the first filled cell that is found counts, a neighbour before one that is two steps away.
    for (const int side : {-1, 1}) {
        if (isFilled(cell, along(side))) {
            // A pair can grow at either end. With column 2 filled and column 3 new, columns 1 and
            // 4 are blocked.
            block(cell, along(2 * side));
            block(cell, along(-side));
            return;
        }
    }
    for (const int side : {-1, 1}) {
        if (isFilled(cell, along(2 * side))) {
            // Here the gap between the two would complete the line: with columns 1 and 3 filled,
            // column 2 is blocked.
            block(cell, along(side));
            return;
        }
    }
}

Placement::Cell* Placement::neighbour(int cell, Offset offset) {
    const int row = cell / columns + offset.row;
    const int column = cell % columns + offset.column;
    // Row and column are checked separately, because a check on the number alone would wrap
    // around: with 4 columns, the cell to the right of cell 3 would be cell 4, in the next row.
    return row >= 0 && row < rows && column >= 0 && column < columns ? &cells[row * columns + column] : nullptr;
}

bool Placement::isFilled(int cell, Offset offset) {
    const Cell* other = neighbour(cell, offset);
    return other != nullptr && *other == Cell::Filled;
}

void Placement::block(int cell, Offset offset) {
    // Only candidates change, so a filled cell can never become free to take again.
    if (Cell* other = neighbour(cell, offset); other != nullptr && *other == Cell::Candidate) {
        *other = Cell::Blocked;
    }
}
