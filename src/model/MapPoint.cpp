/*
 * Implements the parts of a checkpoint row that need more than a cell access: building it, raising
 * a result, and asking `MapManager` whether it is the selected one.
 */
#include "model/MapPoint.h"

#include "engine/base/Strings.h"
#include "model/MapManager.h"

#include <algorithm>

// The cells must stand in the order of `Column`, which the accessors use as positions.
MapPoint::MapPoint(int index, int scores, int stars, bool passed)
    : SqlRow(new SqlCell(index), new SqlCell(scores), new SqlCell(stars), new SqlCell(passed)) {}

bool MapPoint::isSelected() const {
    // Compares addresses, so another row with the same number, such as one read for a merge, is
    // not selected.
    return MapManager::getInstance()->getSelected() == this;
}

std::string MapPoint::toString() const {
    return engine::format("%d. scores: %d, stars: %d, passed: %d", getIndex(), getScores(), getStars(),
                          isPassed() ? 1 : 0);
}

// Keeps the larger value: with 40 in the cell, 25 changes nothing and 60 replaces it.
void MapPoint::raise(Column column, int value) {
    SqlCell* cell = cellAt(column);
    cell->setIntegerValue(std::max(cell->getIntegerValue(), value));
}
