/*
 * Keeps the same cells in two views: `rowList` owns the rows with their cells, and the columns
 * point to those cells. `addRow` and `addColumn` fill the other view as well, and `removeRow` and
 * `clearData` empty both, so that a position means the same row in each. The query writers turn
 * column positions into names, literals or equations and let `join` string them together. Position
 * alone links a cell to its column, so the columns must stand before `addRow` is called.
 */
#include "storage/SqlObject.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

template <class Describe>
std::string join(const std::vector<int>& positions, const char* separator, Describe describe) {
    std::string text;
    const char* gap = "";
    for (const int position : positions) {
        // The first pass takes the empty gap and leaves the separator for the later ones, so three
        // positions get two separators and an empty list gives empty text.
        text += std::exchange(gap, separator);
        text += describe(position);
    }
    return text;
}

// Doubles each single quote, as SQL asks: it's becomes 'it''s'. A lone quote would end the literal
// early.
std::string stringLiteral(const std::string& text) {
    std::string literal = "'";
    for (const char byte : text) {
        literal.append(byte == '\'' ? 2 : 1, byte);
    }
    return literal + "'";
}

template <class Item>
Item* itemAt(const std::vector<std::unique_ptr<Item>>& items, int position) {
    return position >= 0 && position < std::ssize(items) ? items[position].get() : nullptr;
}

} // namespace

SqlColumn* SqlObject::newColumn() {
    addColumn(new SqlColumn);
    return columnList.back().get();
}

void SqlObject::addColumn(SqlColumn* column) {
    // Must come before the column joins the list: the count is still the position that it will
    // get.
    column->setIndex(numberOfColumns());
    columnList.emplace_back(column);
    for (int position = 0; position < column->numberOfCells(); ++position) {
        if (rowAt(position) == nullptr) {
            // The row has to be empty here, because `addRow` would append any cells of it to the
            // columns while this loop walks one of them.
            addRow(newRow().release());
        }
        rowAt(position)->addCell(column->cellAt(position), column->getIndex());
    }
}

void SqlObject::addColumns(const std::vector<SqlColumn*>& columns) {
    for (SqlColumn* column : columns) {
        addColumn(column);
    }
}

SqlColumn* SqlObject::columnAt(int position) const {
    return itemAt(columnList, position);
}

SqlColumn* SqlObject::columnByName(const std::string& name) const {
    const auto found = std::ranges::find(columnList, name, &SqlColumn::getName);
    return found != columnList.end() ? found->get() : nullptr;
}

std::unique_ptr<SqlRow> SqlObject::newRow() const {
    return std::make_unique<SqlRow>();
}

// Needs one cell per column, in column order. A surplus cell makes `at` throw, and a missing one
// would leave its column a cell short, so that later rows no longer line up.
void SqlObject::addRow(SqlRow* row) {
    rowList.emplace_back(row);
    for (int position = 0; position < row->numberOfCells(); ++position) {
        columnList.at(position)->addCell(row->cellAt(position));
    }
}

void SqlObject::removeRow(SqlRow* row) {
    // A row of our own is owned by the list, and its key is needed to the end of the walk: removed rows wait here.
    std::vector<std::unique_ptr<SqlRow>> removed;
    if (std::ranges::find(rowList, row, &std::unique_ptr<SqlRow>::get) == rowList.end()) {
        removed.emplace_back(row);
    }

    engine::log("size before: %d", numberOfRows());
    for (int position = 0; row != nullptr && position < std::ssize(rowList);) {
        // Rows past this count have no cells in the first column. Their keys aren't compared, and
        // they go only if they are `row` itself. The count is taken anew on each pass because it
        // shrinks with every removal.
        const bool counted = position < numberOfRows();
        if (!(counted && haveSameKey(*rowAt(position), *row)) && rowAt(position) != row) {
            ++position;
            continue;
        }
        // The columns must drop their pointers as well, or they would point to deleted cells once
        // `removed` is destroyed.
        for (const auto& column : columnList) {
            if (position < column->numberOfCells()) {
                column->removeCellAt(position);
            }
        }
        removed.push_back(std::move(rowList[position]));
        // The next row moves into this position, so it isn't advanced: with keys 7, 7, 9 and 7
        // wanted, position 0 is removed twice and then 9 is passed over.
        rowList.erase(rowList.begin() + position);
    }
    engine::log("size after: %d", numberOfRows());
}

SqlRow* SqlObject::rowAt(int position) const {
    return itemAt(rowList, position);
}

int SqlObject::numberOfRows() const {
    return columnList.empty() ? 0 : columnList.front()->numberOfCells();
}

void SqlObject::clearData() {
    rowList.clear();
    for (const auto& column : columnList) {
        column->clear();
    }
}

std::string SqlObject::toCreateTableQuery() const {
    const std::string definitions = join(allPositions(), ",\n", [this](int position) {
        return '\t' + columnAt(position)->getName() + '\t' + columnAt(position)->getTypeString();
    });
    const std::string key = idFieldIndexes.empty() ? "" : ",\n\tPRIMARY KEY(" + namesOf(idFieldIndexes) + ")\n";
    return "CREATE TABLE IF NOT EXISTS " + tableName + "(\n" + definitions + key + "\n);";
}

std::string SqlObject::toSelectQuery() const {
    return "SELECT " + namesOf(allPositions()) + " FROM " + tableName;
}

std::string SqlObject::toInsertQuery(const SqlRow* row) const {
    const std::string values = join(allPositions(), ", ", [&](int position) { return literalAt(*row, position); });
    return "INSERT INTO " + tableName + "(" + namesOf(allPositions()) + ") VALUES (" + values + ")";
}

// Sets every column, the key included, from the same row that the condition reads, so a key can't
// be changed this way. Key 7 gives "UPDATE t SET id = 7, name = 'Bo' WHERE id = 7". Without key
// positions nothing follows WHERE, and SQLite rejects the statement.
std::string SqlObject::toUpdateQuery(const SqlRow* row) const {
    return "UPDATE " + tableName + " SET " + equations(*row, allPositions(), ", ") + " WHERE " +
           equations(*row, idFieldIndexes, " AND ");
}

std::string SqlObject::toDeleteQuery(const SqlRow* row) const {
    return "DELETE FROM " + tableName + " WHERE " + equations(*row, idFieldIndexes, " AND ");
}

std::string SqlObject::getCellValueStr(const SqlColumn* column, const SqlCell* cell) const {
    return column->getType() == SqlType::TEXT ? stringLiteral(cell->getTextValue()) : column->valueOf(*cell);
}

std::unique_ptr<SqlObject> SqlObject::clone() const {
    auto copy = std::make_unique<SqlObject>(tableName);
    copy->setIdFieldNames(idFieldNames);
    for (const auto& column : columnList) {
        // The copied cells have no owner until `addColumn` hands them to the new table's rows.
        copy->addColumn(column->clone().release());
    }
    return copy;
}

std::string SqlObject::toString() const {
    std::string text = "table: " + tableName + "; number of rows: " + std::to_string(numberOfRows()) + "\ninfo\n";
    for (int row = 0; row < numberOfRows(); ++row) {
        for (int position = 0; position < rowAt(row)->numberOfCells(); ++position) {
            text += '\t' + literalAt(*rowAt(row), position);
        }
        text += '\n';
    }
    return text;
}

// Callers count up from 0, so a missing column is always the next one and `newColumn` puts it at
// `position`.
SqlColumn* SqlObject::columnAtOrNew(int position) {
    return position < numberOfColumns() ? columnAt(position) : newColumn();
}

std::vector<int> SqlObject::allPositions() const {
    std::vector<int> positions(columnList.size());
    std::iota(positions.begin(), positions.end(), 0);
    return positions;
}

std::string SqlObject::namesOf(const std::vector<int>& positions) const {
    return join(positions, ", ", [this](int position) { return columnList.at(position)->getName(); });
}

std::string SqlObject::literalAt(const SqlRow& row, int position) const {
    return getCellValueStr(columnList.at(position).get(), row.cellAt(position));
}

std::string SqlObject::equations(const SqlRow& row, const std::vector<int>& positions, const char* separator) const {
    return join(positions, separator,
                [&](int position) { return columnList.at(position)->getName() + " = " + literalAt(row, position); });
}

// Without key positions no two rows match, and `removeRow` then goes by pointer alone. Values are
// compared as literals, so reals that agree to six decimals are equal.
bool SqlObject::haveSameKey(const SqlRow& stored, const SqlRow& wanted) const {
    return !idFieldIndexes.empty() && std::ranges::all_of(idFieldIndexes, [&](int position) {
        const std::string storedValue = literalAt(stored, position);
        const std::string wantedValue = literalAt(wanted, position);
        engine::log("value1 = %s, value2 = %s", storedValue.c_str(), wantedValue.c_str());
        return storedValue == wantedValue;
    });
}
