#pragma once

#include "model/CheckpointTable.h"

#include <set>
#include <vector>

/// The player's progress along the map. Whatever the database holds, there are always checkpoints 1 to `size()`, at
/// least two, one of them is selected, and a won checkpoint has its successor. A `MapPoint` stays where it is for as
/// long as the program runs.
///
/// Saving merges with the stored rows and keeps the better of each, so a database that was out of reach for a while
/// loses nothing, and a damaged one is replaced from memory.
class MapManager : public CheckpointTable {
public:
    static MapManager* getInstance();
    ~MapManager() override;

    /// The newest checkpoint.
    MapPoint* top() const { return at(size()); }
    /// The score of the last checkpoint that has one.
    int bestScore() const;

    MapPoint* getSelected() const { return selected; }
    void setSelected(MapPoint* point);
    /// The player has opened this checkpoint.
    void updateWhenSelected(MapPoint* point);

    /// Stores one of this table's checkpoints. A win at the newest opens the next, and both are stored or neither.
    void update(const MapPoint* point);
    void updateSelected() { update(selected); }
    void newNextPoint() { newNexPoints(1); }
    /// When the newest checkpoint is the selected one, opens `count` more, up to the end of the map.
    void newNexPoints(int count);
    /// Takes the checkpoint and stores it. It is dropped unless it is the next one on the map.
    void newPoint(MapPoint* point);
    void newPoints(const std::vector<MapPoint*>& points);

private:
    MapManager();

    void fetchData();

    void openUpTo(int index);
    void openSuccessorOfWin();
    void absorb(const CheckpointTable& stored);
    bool createTable();
    bool mergeWithDatabase();
    void save();

    MapPoint* selected = nullptr;
    /// The checkpoints that `update` was asked to write.
    std::set<int> updated;
    /// The last save failed, so memory and the database may each hold something that the other lacks.
    bool outOfStep = false;
};
