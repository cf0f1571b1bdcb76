#pragma once

#include "storage/SqlCell.h"
#include "storage/SqlType.h"

#include <memory>
#include <string>
#include <vector>

/// The name and type of one column, and its cells from row 0 down. It never deletes a cell: the rows own them.
class SqlColumn {
public:
    /// The new cell has no owner until it is given to a row, as `SqlObject::addColumn` does.
    SqlCell* newCellAt(int position);
    SqlCell* newCell() { return newCellAt(numberOfCells()); }
    void addCell(SqlCell* cell) { cellList.push_back(cell); }
    void addCells(const std::vector<SqlCell*>& cells);
    std::vector<SqlCell*>& cells() { return cellList; }
    SqlCell* cellAt(int position) const { return cellList.at(position); }
    void removeCellAt(int position) { cellList.erase(cellList.begin() + position); }
    int numberOfCells() const { return static_cast<int>(cellList.size()); }
    void clear() { cellList.clear(); }

    /// A copy with new cells, which need an owner like those of `newCell`.
    std::unique_ptr<SqlColumn> clone() const;
    std::string toString() const;
    /// The cell's slot for this column's type, as plain text.
    std::string valueOf(const SqlCell& cell) const;

    const std::string& getName() const { return name; }
    void setName(std::string name) { this->name = std::move(name); }
    SqlType getType() const { return type; }
    void setType(SqlType type) { this->type = type; }
    /// Ignores a number that is no `SqlType`.
    void setType(int number);
    std::string getTypeString() const;
    int getIndex() const { return index; }
    void setIndex(int index) { this->index = index; }

private:
    std::string name;
    SqlType type = SqlType::TEXT;
    int index = 0;
    std::vector<SqlCell*> cellList;
};
