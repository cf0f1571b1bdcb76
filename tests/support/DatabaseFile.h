#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

/// A connection of the test's own, to prepare, lock or inspect a database behind the game's back.
class DatabaseFile {
public:
    explicit DatabaseFile(const std::string& path) { EXPECT_EQ(sqlite3_open(path.c_str(), &database), SQLITE_OK); }
    DatabaseFile(const DatabaseFile&) = delete;
    DatabaseFile& operator=(const DatabaseFile&) = delete;
    ~DatabaseFile() { sqlite3_close(database); }

    /// Runs the statements and gives their rows, each with blanks between its values.
    std::vector<std::string> run(const std::string& sql) {
        std::vector<std::string> rows;
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), collect, &rows, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
        return rows;
    }

private:
    static int collect(void* rows, int count, char** values, char** /*names*/) {
        std::string& row = static_cast<std::vector<std::string>*>(rows)->emplace_back();
        for (int i = 0; i < count; ++i) {
            row += std::string(i > 0 ? " " : "") + (values[i] != nullptr ? values[i] : "NULL");
        }
        return 0;
    }

    sqlite3* database = nullptr;
};
