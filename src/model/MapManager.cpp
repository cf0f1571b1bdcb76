/*
 * Keeps the player's checkpoints in memory and merges them with the database. Construction opens
 * the first checkpoints, runs one save, which also reads, and only then picks the selected one.
 * Methods that change progress alter memory first and end in `save`, which runs
 * `mergeWithDatabase` in a transaction: stored rows raise the memory, then rows that are missing
 * or differ are written and read back. A failed save leaves `outOfStep` set and `updated` filled,
 * so a later save makes up for it.
 */
#include "model/MapManager.h"

#include "engine/base/Log.h"
#include "storage/DBHelper.h"
#include "storage/Sqlite3Helper.h"

#include <algorithm>

namespace {

constexpr const char* DATABASE_FILE = "save.db3";
constexpr const char* SELECTED_KEY = "map-point-selected";
constexpr int CHECKPOINTS_OPEN_AT_START = 2;

Sqlite3Helper& database() {
    return *Sqlite3Helper::getInstance();
}

} // namespace

MapManager* MapManager::getInstance() {
    static MapManager instance;
    return &instance;
}

MapManager::MapManager() {
    openUpTo(CHECKPOINTS_OPEN_AT_START);
    fetchData();
}

MapManager::~MapManager() {
    // The last chance to write what an earlier save could not, so it has to come before the
    // connection is closed.
    if (outOfStep) {
        save();
    }
    database().closeConnection();
}

// Scans from the newest checkpoint down and stops at the first score above 0. Scores of 50, 30 and
// 0 give 30, not 50.
int MapManager::bestScore() const {
    for (int index = size(); index >= 1; --index) {
        if (const int scores = at(index)->getScores(); scores > 0) {
            return scores;
        }
    }
    return 0;
}

void MapManager::setSelected(MapPoint* point) {
    selected = point;
    DBHelper::saveInt(SELECTED_KEY, point->getIndex());
}

void MapManager::updateWhenSelected(MapPoint* point) {
    setSelected(point);
    // Opening a checkpoint changes no result, so this writes only to make up for a save that
    // failed.
    if (outOfStep) {
        save();
    }
}

void MapManager::update(const MapPoint* point) {
    // Marks the row to be written even when the stored one already matches. The mark stays until a
    // save succeeds.
    updated.insert(point->getIndex());
    openSuccessorOfWin();
    save();
}

void MapManager::newNexPoints(int count) {
    if (selected == top()) {
        // Limiting `count` first keeps the sum from overflowing. With 5 open and a huge count it
        // is 5 + 26 = 31, which `openUpTo` cuts to 26.
        openUpTo(size() + std::min(count, NUMBER_OF_CHECKPOINTS));
        save();
    }
}

void MapManager::newPoint(MapPoint* point) {
    newPoints({point});
}

void MapManager::newPoints(const std::vector<MapPoint*>& points) {
    for (MapPoint* point : points) {
        // Owns the checkpoint from here, so a rejected one is deleted at the end of the pass.
        // `size()` grows with each accepted one, so order matters: with 5 open, 6, 7, 9 adds 6 and
        // 7 and drops 9.
        std::unique_ptr<MapPoint> taken(point);
        if (taken->getIndex() == size() + 1 && size() < NUMBER_OF_CHECKPOINTS) {
            addRow(taken.release());
        }
    }
    save();
}

void MapManager::fetchData() {
    // Saving reads first, and writes only what the database lacks.
    save();
    MapPoint* stored = at(DBHelper::getInt(SELECTED_KEY, 1));
    // The stored number may name a checkpoint that is not open, and then the newest is taken.
    // Looking it up before the save would miss checkpoints that only the database knows.
    selected = stored != nullptr ? stored : top();
}

void MapManager::openUpTo(int index) {
    while (size() < std::min(index, NUMBER_OF_CHECKPOINTS)) {
        addRow(new MapPoint(size() + 1, 0, 0, true));
    }
}

void MapManager::openSuccessorOfWin() {
    // At the end of the map `openUpTo` stops at the limit, so a win there adds nothing.
    if (top()->getStars() > 0 || top()->getScores() > 0) {
        openUpTo(size() + 1);
    }
}

void MapManager::absorb(const CheckpointTable& stored) {
    for (const MapPoint* row : stored.points()) {
        const int index = row->getIndex();
        if (index >= 1 && index <= NUMBER_OF_CHECKPOINTS) {
            // Fills gaps, so `at(index)` exists below: a lone stored row 7 opens all checkpoints
            // up to 7.
            openUpTo(index);
            at(index)->setScores(row->getScores());
            at(index)->setStars(std::min(row->getStars(), MAX_STARS));
        }
    }
    openSuccessorOfWin();
}

bool MapManager::createTable() {
    return database().createTableData(this) != nullptr;
}

bool MapManager::mergeWithDatabase() {
    CheckpointTable stored;
    const bool readAll = createTable() && database().fetchData(&stored);
    // Comes before the check of `readAll`, so rows that were read before a failure still raise the
    // memory.
    absorb(stored);
    if (!readAll) {
        return false;
    }

    const auto write = [&](MapPoint* point) {
        if (stored.at(point->getIndex()) == nullptr) {
            return database().insertData(this, point, false);
        }
        // After `absorb`, a difference means that memory is ahead. Stored 90 against 70 in memory
        // has become 90 in both and needs no write, while stored 40 against 70 does.
        const bool current = stored.holds(point) && !updated.contains(point->getIndex());
        return current || database().updateData(this, point, false);
    };
    // A table that somebody has altered can accept a row and yet not keep it, so we read back what we wrote.
    CheckpointTable written;
    return std::ranges::all_of(points(), write) && database().fetchData(&written) &&
           std::ranges::all_of(points(), [&](const MapPoint* point) { return written.holds(point); });
}

void MapManager::save() {
    using Outcome = Sqlite3Helper::Outcome;
    const auto merge = [this] { return mergeWithDatabase(); };

    // Opening anew costs next to nothing, and finds a file that has come back, gone or been replaced since last time.
    database().openConnection(DATABASE_FILE);
    Outcome outcome = database().runTransaction(merge);
    if (outcome == Outcome::Damaged && database().replaceDamagedFile()) {
        // Memory already holds what the first run could read, so the second run writes that into
        // the replacement file.
        outcome = database().runTransaction(merge);
    }

    outOfStep = outcome != Outcome::Done;
    if (outOfStep) {
        engine::logError("cannot keep the progress in %s for now: %s", DATABASE_FILE,
                         database().getLastError().c_str());
    } else {
        updated.clear();
    }
}
