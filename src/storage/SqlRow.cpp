/*
 * Adds cells to a row, which then owns them.
 */
#include "storage/SqlRow.h"

#include <utility>

std::unique_ptr<SqlCell> SqlRow::addCell(SqlCell* cell, int position) {
    // A position past the end isn't kept: 5 in a row of two cells lands at 2.
    if (position >= numberOfCells()) {
        addCell(cell);
        return nullptr;
    }
    // Exchanging a cell for itself would give it two owners, and the returned one would delete it
    // while the row still holds it.
    if (cellAt(position) == cell) {
        return nullptr;
    }
    return std::exchange(cellList[position], std::unique_ptr<SqlCell>(cell));
}

void SqlRow::addCells(const std::vector<SqlCell*>& cells) {
    for (SqlCell* cell : cells) {
        addCell(cell);
    }
}

std::string SqlRow::toString() const {
    std::string text = "row; data size =" + std::to_string(numberOfCells()) + "\ndata: \n";
    for (const auto& cell : cellList) {
        text += (cell ? cell->toString() : "") + ", ";
    }
    return text;
}
