#pragma once

#include "model/MapPoint.h"
#include "storage/SqlObject.h"

#include <memory>
#include <vector>

/// The shape of the table in which the checkpoints are stored. Its rows are `MapPoint`s.
class CheckpointTable : public SqlObject {
public:
    CheckpointTable();

    std::unique_ptr<SqlRow> newRow() const override { return std::make_unique<MapPoint>(); }

    int size() const { return static_cast<int>(rowList.size()); }
    std::vector<MapPoint*> points() const;
    /// The checkpoint with that number, or null.
    MapPoint* at(int index) const;
    /// Whether the checkpoint with that number has the same values here.
    bool holds(const MapPoint* point) const;
};
