/*
 * Describes the four columns of the checkpoint table and finds rows by their number. The pointers
 * handed out are borrowed from rowList, so they last no longer than its rows.
 */
#include "model/CheckpointTable.h"

#include <algorithm>

CheckpointTable::CheckpointTable() : SqlObject("kovrelandine_map") {
    setColumnNames("pindex", "scores", "stars", "passed");
    setColumnTypes(SqlType::INTEGER, SqlType::INTEGER, SqlType::INTEGER, SqlType::BOOLEAN);
    setIdFieldIndexes(0);
}

std::vector<MapPoint*> CheckpointTable::points() const {
    std::vector<MapPoint*> points;
    points.reserve(rowList.size());
    for (const auto& row : rowList) {
        // The cast is unchecked and relies on newRow, which makes a MapPoint for each row.
        points.push_back(static_cast<MapPoint*>(row.get()));
    }
    return points;
}

MapPoint* CheckpointTable::at(int index) const {
    const std::vector<MapPoint*> all = points();
    const auto found = std::ranges::find(all, index, &MapPoint::getIndex);
    return found != all.end() ? *found : nullptr;
}

bool CheckpointTable::holds(const MapPoint* point) const {
    const MapPoint* own = at(point->getIndex());
    // A number that has no row here gives false.
    return own != nullptr && own->getScores() == point->getScores() && own->getStars() == point->getStars() &&
           own->isPassed() == point->isPassed();
}
