#pragma once

#include "storage/ArgumentList.h"
#include "storage/SqlColumn.h"
#include "storage/SqlRow.h"

#include <memory>
#include <string>
#include <vector>

/// One table in memory. It writes the SQL text for that table, but runs none. It takes every column and row that it is
/// given. Table and column names go into the text as they are, so they must never come from outside the program.
class SqlObject {
public:
    /// Ends a list of types or positions, as a null pointer ends a list of names.
    static constexpr int END_OF_LIST = -1;

    SqlObject() = default;
    explicit SqlObject(std::string tableName) : tableName(std::move(tableName)) {}
    virtual ~SqlObject() = default;

    /// Names columns 0, 1, 2, ... and makes those that are missing.
    template <class... Rest>
    void setColumnNames(const char* first, Rest... rest) {
        int position = 0;
        for (const char* name : argumentsBefore<const char*>(nullptr, first, rest...)) {
            columnAtOrNew(position++)->setName(name != nullptr ? name : "");
        }
    }

    /// Takes `SqlType`s or their numbers for columns 0, 1, 2, ... and makes those that are missing.
    template <class... Types>
    void setColumnTypes(Types... types) {
        int position = 0;
        for (const int type : argumentsBefore(END_OF_LIST, static_cast<int>(types)...)) {
            columnAtOrNew(position++)->setType(type);
        }
    }

    /// Appends to the names of the key columns.
    template <class... Rest>
    void setIdFieldNames(const char* first, Rest... rest) {
        for (const char* name : argumentsBefore<const char*>(nullptr, first, rest...)) {
            idFieldNames.emplace_back(name != nullptr ? name : "");
        }
    }

    /// Appends to the positions of the primary key's columns.
    template <class... Rest>
    void setIdFieldIndexes(int first, Rest... rest) {
        for (const int position : argumentsBefore(END_OF_LIST, first, rest...)) {
            idFieldIndexes.push_back(position);
        }
    }

    SqlColumn* newColumn();
    /// The column's cells go to the rows, which are made where there are too few.
    void addColumn(SqlColumn* column);
    void addColumns(const std::vector<SqlColumn*>& columns);
    const std::vector<std::unique_ptr<SqlColumn>>& columns() const { return columnList; }
    SqlColumn* columnAt(int position) const;
    SqlColumn* columnByName(const std::string& name) const;
    int numberOfColumns() const { return static_cast<int>(columnList.size()); }

    /// An empty row that is not yet in the table. A derived table makes rows of its own class here.
    virtual std::unique_ptr<SqlRow> newRow() const;
    void addRow(SqlRow* row);
    /// Removes every row with the key of `row`, and deletes `row` too. The table need not hold it.
    void removeRow(SqlRow* row);
    SqlRow* rowAt(int position) const;
    /// Counts the rows that the columns know, so not those that a derived table appended to `rowList` itself.
    int numberOfRows() const;
    void clearData();

    std::string toCreateTableQuery() const;
    std::string toSelectQuery() const;
    std::string toInsertQuery(const SqlRow* row) const;
    std::string toUpdateQuery(const SqlRow* row) const;
    std::string toDeleteQuery(const SqlRow* row) const;
    /// The cell as an SQL literal of the column's type.
    std::string getCellValueStr(const SqlColumn* column, const SqlCell* cell) const;

    /// A plain table with copies of the columns and cells, and without a primary key.
    std::unique_ptr<SqlObject> clone() const;
    std::string toString() const;

    const std::string& getTableName() const { return tableName; }
    void setTableName(std::string name) { tableName = std::move(name); }
    const std::vector<std::string>& getIdFieldNames() const { return idFieldNames; }
    void setIdFieldNames(std::vector<std::string> names) { idFieldNames = std::move(names); }
    const std::vector<int>& getIdFieldIndexes() const { return idFieldIndexes; }
    void setIdFieldIndexes(std::vector<int> positions) { idFieldIndexes = std::move(positions); }

protected:
    std::vector<std::unique_ptr<SqlRow>> rowList;

private:
    SqlColumn* columnAtOrNew(int position);
    std::vector<int> allPositions() const;
    std::string namesOf(const std::vector<int>& positions) const;
    std::string literalAt(const SqlRow& row, int position) const;
    std::string equations(const SqlRow& row, const std::vector<int>& positions, const char* separator) const;
    bool haveSameKey(const SqlRow& stored, const SqlRow& wanted) const;

    std::string tableName;
    std::vector<std::string> idFieldNames;
    std::vector<int> idFieldIndexes;
    std::vector<std::unique_ptr<SqlColumn>> columnList;
};
