#pragma once

#include "storage/SqlObject.h"

#include <functional>
#include <string>

struct sqlite3;

/// The game's one database connection, and the only code that talks to SQLite.
class Sqlite3Helper {
public:
    enum class Outcome {
        Done,
        /// The file is locked, unreadable or on a full disk. Nothing is wrong with it, and a later try may work.
        Unavailable,
        /// The file is corrupt or no database, or it holds something that our statements cannot work with.
        Damaged,
    };

    static Sqlite3Helper* getInstance();
    Sqlite3Helper(const Sqlite3Helper&) = delete;
    Sqlite3Helper& operator=(const Sqlite3Helper&) = delete;

    /// Opens that file of the writable folder. A missing one starts as a copy of the resource of the same name.
    void openConnection(const std::string& fileName);
    void closeConnection();
    /// Keeps the open file under another name and opens an empty one in its place; false when it cannot be moved.
    bool replaceDamagedFile();

    /// Runs `work` in one transaction, which is committed only when `work` returns true and the file is sound.
    /// Work that gives up although no statement failed has found the file damaged.
    Outcome runTransaction(const std::function<bool()>& work);
    /// Why the last transaction failed, in words for the player.
    std::string getLastError() const;

    bool executeUpdate(const std::string& sql);
    /// Appends the stored rows to the table. False when they could not all be read; those that were read stay.
    bool fetchData(SqlObject* table);
    /// The table, or null on failure.
    SqlObject* createTableData(SqlObject* table);
    /// With `deleteRow`, the row is taken and deleted whatever the result.
    bool insertData(const SqlObject* table, SqlRow* row, bool deleteRow);
    bool updateData(const SqlObject* table, SqlRow* row, bool deleteRow);
    /// On success the row goes to `SqlObject::removeRow`, which deletes it.
    bool deleteData(SqlObject* table, SqlRow* row);

    bool isConnected() const { return connected; }
    void setConnected(bool connected) { this->connected = connected; }
    sqlite3* getSqlite3() const { return database; }

private:
    Sqlite3Helper() = default;
    ~Sqlite3Helper() { closeConnection(); }

    void open();
    bool writeRow(const std::string& sql, SqlRow* row, bool deleteRow);
    bool passesIntegrityCheck();
    Outcome failedOutcome() const;
    /// Remembers a failure for `runTransaction`.
    bool succeeded(int result);

    bool connected = false;
    sqlite3* database = nullptr;
    std::string path;
    bool fileIsWritable = false;
    /// An extended result code of SQLite.
    int lastFailure = 0;
};
