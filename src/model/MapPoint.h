#pragma once

#include "storage/SqlRow.h"

#include <string>

inline constexpr int NUMBER_OF_CHECKPOINTS = 26;
inline constexpr int MAX_STARS = 3;

/// One checkpoint of the map, as a row of the checkpoint table: its number and the best result won there.
class MapPoint : public SqlRow {
public:
    /// A row without cells, to be filled from the database.
    MapPoint() = default;
    MapPoint(int index, int scores, int stars, bool passed);

    /// The checkpoint's number, from 1.
    int getIndex() const { return cellAt(INDEX)->getIntegerValue(); }
    void setIndex(int index) { cellAt(INDEX)->setIntegerValue(index); }
    int getScores() const { return cellAt(SCORES)->getIntegerValue(); }
    /// Only ever raises the score.
    void setScores(int scores) { raise(SCORES, scores); }
    int getStars() const { return cellAt(STARS)->getIntegerValue(); }
    /// Only ever raises the stars.
    void setStars(int stars) { raise(STARS, stars); }
    bool isPassed() const { return cellAt(PASSED)->getBooleanValue(); }
    void setPassed(int passed) { cellAt(PASSED)->setBooleanValue(passed != 0); }

    bool isSelected() const;
    std::string toString() const override;

private:
    enum Column { INDEX, SCORES, STARS, PASSED };

    void raise(Column column, int value);
};
