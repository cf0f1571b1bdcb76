/*
 * Keeps a list of pointers to cells and reads each cell through the column's type. That type picks
 * the slot in `valueOf` and the SQL type name in `getTypeString`, so a new `SqlType` needs a case
 * in both and a place in the list of `setType(int)`.
 */
#include "storage/SqlColumn.h"

#include "engine/base/Strings.h"

SqlCell* SqlColumn::newCellAt(int position) {
    return *cellList.insert(cellList.begin() + position, new SqlCell);
}

void SqlColumn::addCells(const std::vector<SqlCell*>& cells) {
    cellList.insert(cellList.end(), cells.begin(), cells.end());
}

// The index isn't copied; it stays 0 until `SqlObject::addColumn` sets it.
std::unique_ptr<SqlColumn> SqlColumn::clone() const {
    auto copy = std::make_unique<SqlColumn>();
    copy->setName(name);
    copy->setType(type);
    for (const SqlCell* cell : cellList) {
        copy->addCell(cell->clone().release());
    }
    return copy;
}

std::string SqlColumn::toString() const {
    std::string text = engine::format("column: %s; data type = %d; data size =%d\ndata: \n", name.c_str(),
                                      static_cast<int>(type), numberOfCells());
    for (const SqlCell* cell : cellList) {
        text += valueOf(*cell) + ", ";
    }
    return text;
}

std::string SqlColumn::valueOf(const SqlCell& cell) const {
    switch (type) {
    case SqlType::TEXT:
        return cell.getTextValue();
    case SqlType::INTEGER:
        return std::to_string(cell.getIntegerValue());
    case SqlType::REAL:
        // Gives six decimals: 0.5 becomes "0.500000", and anything that rounds to zero there loses
        // its value.
        return std::to_string(cell.getRealValue());
    case SqlType::BOOLEAN:
        return cell.getBooleanValue() ? "1" : "0";
    }
    return "";
}

void SqlColumn::setType(int number) {
    for (const SqlType known : {SqlType::TEXT, SqlType::INTEGER, SqlType::REAL, SqlType::BOOLEAN}) {
        if (number == static_cast<int>(known)) {
            type = known;
        }
    }
}

std::string SqlColumn::getTypeString() const {
    switch (type) {
    case SqlType::TEXT:
        return "TEXT";
    case SqlType::INTEGER:
    // `valueOf` writes booleans as 1 or 0, so an integer column holds them.
    case SqlType::BOOLEAN:
        return "INT";
    case SqlType::REAL:
        return "REAL";
    }
    return "NULL";
}
