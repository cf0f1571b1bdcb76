/*
 * Reads and writes the checkpoint table directly through SQLite, opening the save file in the
 * current writable folder anew for each call.
 */
#include "support/StoredCheckpoints.h"

#include "engine/base/Strings.h"
#include "engine/files/FileSystem.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace {

std::vector<StoredCheckpoint> run(const std::string& sql) {
    sqlite3* opened = nullptr;
    sqlite3_open((engine::FileSystem::get().getWritablePath() + "save.db3").c_str(), &opened);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, sqlite3_close);

    std::vector<StoredCheckpoint> rows;
    // It captures nothing, so that it converts to the plain function pointer SQLite expects; the
    // vector arrives through the `void*`. A query has to yield three integer columns.
    const auto collect = [](void* rows, int, char** cells, char**) {
        static_cast<std::vector<StoredCheckpoint>*>(rows)->push_back(
            {std::stoi(cells[0]), std::stoi(cells[1]), std::stoi(cells[2])});
        return SQLITE_OK;
    };
    if (sqlite3_exec(database.get(), sql.c_str(), collect, &rows, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database.get()));
    }
    return rows;
}

} // namespace

std::vector<StoredCheckpoint> readStoredCheckpoints() {
    return run("SELECT pindex, scores, stars FROM kovrelandine_map ORDER BY pindex");
}

// One transaction covers all rows: if a statement fails, COMMIT is not reached and closing the
// database rolls back. Rows with the same index are replaced and others stay. Each is written with
// `passed` as 1, even one without points.
void writeStoredCheckpoints(const std::vector<StoredCheckpoint>& checkpoints) {
    std::string sql = "BEGIN; CREATE TABLE IF NOT EXISTS kovrelandine_map "
                      "(pindex integer, scores integer, stars integer, passed integer, PRIMARY KEY (pindex));";
    for (const StoredCheckpoint& row : checkpoints) {
        sql +=
            engine::format("REPLACE INTO kovrelandine_map VALUES (%d, %d, %d, 1);", row.index, row.scores, row.stars);
    }
    run(sql + "COMMIT");
}
