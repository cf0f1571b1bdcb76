#include "storage/Sqlite3Helper.h"

#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <climits>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Long enough for another process to finish a write, short enough not to freeze the game.
constexpr int LOCK_PATIENCE_MS = 200;
// Both far beyond what a file of ours needs; they keep a foreign one from taking all our time or memory.
constexpr int MAX_STEPS_PER_STATEMENT = 200'000;
constexpr int MAX_VALUE_BYTES = 64 * 1024;
constexpr int PRIMARY_CODE_MASK = 0xFF;
/// The files that SQLite keeps beside a database.
constexpr std::array COMPANION_SUFFIXES{"-journal", "-wal", "-shm"};

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

struct Prepared {
    int result;
    Statement statement;
};

Prepared prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr);
    return {result, Statement(statement, sqlite3_finalize)};
}

std::string textAt(sqlite3_stmt* statement, int position) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, position));
    return text != nullptr ? text : "";
}

SqlCell cellAt(sqlite3_stmt* statement, int position, SqlType type) {
    switch (type) {
    case SqlType::TEXT:
        return SqlCell(textAt(statement, position));
    case SqlType::INTEGER:
        // Cutting off the upper half would turn a huge number into a plausible one.
        return SqlCell(
            static_cast<int>(std::clamp<sqlite3_int64>(sqlite3_column_int64(statement, position), INT_MIN, INT_MAX)));
    case SqlType::REAL:
        return SqlCell(static_cast<float>(sqlite3_column_double(statement, position)));
    case SqlType::BOOLEAN:
        return SqlCell(sqlite3_column_int64(statement, position) != 0);
    }
    return {};
}

/// A link to a file that is out of reach is not missing, and must not be replaced.
bool isMissing(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() == fs::file_type::not_found;
}

void setAsideUnlessFile(const std::string& path) {
    std::error_code error;
    if (const fs::file_status status = fs::status(path, error); fs::exists(status) && !fs::is_regular_file(status)) {
        engine::setDamagedFileAside(path);
    }
}

void createFile(const std::string& path, std::string_view bytes) {
    // The journal of an earlier file would be played back into this one.
    for (const char* suffix : COMPANION_SUFFIXES) {
        if (!isMissing(path + suffix)) {
            engine::setDamagedFileAside(path + suffix);
        }
    }
    engine::writeFileAtomically(path, bytes);
}

/// The file is data: nothing that it defines may run, and nothing in it may hold a statement up for long.
void distrustFile(sqlite3* database) {
    for (const int feature :
         {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW, SQLITE_DBCONFIG_TRUSTED_SCHEMA}) {
        sqlite3_db_config(database, feature, 0, nullptr);
    }
    sqlite3_drop_modules(database, nullptr);
    sqlite3_limit(database, SQLITE_LIMIT_LENGTH, MAX_VALUE_BYTES);
    const auto interrupt = [](void*) { return 1; };
    sqlite3_progress_handler(database, MAX_STEPS_PER_STATEMENT, interrupt, nullptr);
}

} // namespace

Sqlite3Helper* Sqlite3Helper::getInstance() {
    static Sqlite3Helper instance;
    return &instance;
}

void Sqlite3Helper::openConnection(const std::string& fileName) {
    closeConnection();
    const engine::FileSystem& files = engine::FileSystem::get();
    path = files.getWritablePath() + fileName;

    setAsideUnlessFile(path);
    for (const char* suffix : COMPANION_SUFFIXES) {
        setAsideUnlessFile(path + suffix);
    }
    if (isMissing(path)) {
        // To SQLite, an empty file is an empty database.
        createFile(path, engine::readFile(files.findFile(fileName)).value_or(""));
    }
    open();
}

void Sqlite3Helper::closeConnection() {
    sqlite3_close(database);
    database = nullptr;
}

bool Sqlite3Helper::replaceDamagedFile() {
    closeConnection();
    if (!engine::setDamagedFileAside(path)) {
        return false;
    }
    // Not a copy of the resource: the damage may have come from there.
    createFile(path, "");
    open();
    return true;
}

Sqlite3Helper::Outcome Sqlite3Helper::runTransaction(const std::function<bool()>& work) {
    const auto run = [this](const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); };

    lastFailure = SQLITE_OK;
    // The check comes after the work, so that the work can still rescue what is readable in a damaged file.
    if (succeeded(run("BEGIN")) && work() && passesIntegrityCheck() && succeeded(run("COMMIT"))) {
        return Outcome::Done;
    }
    run("ROLLBACK");
    return failedOutcome();
}

std::string Sqlite3Helper::getLastError() const {
    switch (lastFailure) {
    case SQLITE_OK:
        return sqlite3_errstr(SQLITE_CORRUPT);
    case SQLITE_MISUSE: // What every statement says on a connection that did not open.
        return sqlite3_errstr(SQLITE_CANTOPEN);
    default:
        return sqlite3_errstr(lastFailure);
    }
}

bool Sqlite3Helper::executeUpdate(const std::string& sql) {
    const auto [result, statement] = prepare(database, sql);
    const bool ok = succeeded(result) && succeeded(sqlite3_step(statement.get()));
    engine::log("%s", ok ? "ok running query" : "erorr running query");
    return ok;
}

bool Sqlite3Helper::fetchData(SqlObject* table) {
    const std::string sql = table->toSelectQuery();
    engine::log("query = %s", sql.c_str());
    auto [result, statement] = prepare(database, sql);
    if (!succeeded(result)) {
        return false;
    }
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        std::unique_ptr<SqlRow> row = table->newRow();
        for (const auto& column : table->columns()) {
            row->addCell(new SqlCell(cellAt(statement.get(), column->getIndex(), column->getType())));
        }
        table->addRow(row.release());
    }
    const bool ok = succeeded(result);
    engine::log("%s", ok ? "ok select query" : "error select query");
    engine::log("finish select query");
    return ok;
}

SqlObject* Sqlite3Helper::createTableData(SqlObject* table) {
    const std::string sql = table->toCreateTableQuery();
    engine::log("createablequery = %s", sql.c_str());
    return executeUpdate(sql) ? table : nullptr;
}

bool Sqlite3Helper::insertData(const SqlObject* table, SqlRow* row, bool deleteRow) {
    return writeRow(table->toInsertQuery(row), row, deleteRow);
}

bool Sqlite3Helper::updateData(const SqlObject* table, SqlRow* row, bool deleteRow) {
    return writeRow(table->toUpdateQuery(row), row, deleteRow);
}

bool Sqlite3Helper::deleteData(SqlObject* table, SqlRow* row) {
    if (!executeUpdate(table->toDeleteQuery(row))) {
        return false;
    }
    table->removeRow(row);
    return true;
}

void Sqlite3Helper::open() {
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        engine::log("cannot open connection!");
        return;
    }
    fileIsWritable = sqlite3_db_readonly(database, "main") == 0;
    sqlite3_extended_result_codes(database, 1);
    sqlite3_busy_timeout(database, LOCK_PATIENCE_MS);
    distrustFile(database);
}

bool Sqlite3Helper::writeRow(const std::string& sql, SqlRow* row, bool deleteRow) {
    const std::unique_ptr<SqlRow> taken(deleteRow ? row : nullptr);
    engine::log("%s", sql.c_str());
    return executeUpdate(sql);
}

bool Sqlite3Helper::passesIntegrityCheck() {
    const auto [result, statement] = prepare(database, "PRAGMA integrity_check(1)");
    return succeeded(result) && succeeded(sqlite3_step(statement.get())) && textAt(statement.get(), 0) == "ok";
}

Sqlite3Helper::Outcome Sqlite3Helper::failedOutcome() const {
    // A file that we may write is read-only to SQLite only when its header says so, and that does not pass.
    if (lastFailure == SQLITE_READONLY && fileIsWritable) {
        return Outcome::Damaged;
    }
    switch (lastFailure & PRIMARY_CODE_MASK) {
    case SQLITE_OK:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    // Our statements are sound, so these come from a table that is not as we made it.
    case SQLITE_ERROR:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_INTERRUPT:
        return Outcome::Damaged;
    default:
        return Outcome::Unavailable;
    }
}

bool Sqlite3Helper::succeeded(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return true;
    }
    lastFailure = result;
    return false;
}
