#pragma once

#include "storage/ArgumentList.h"
#include "storage/SqlCell.h"

#include <memory>
#include <string>
#include <vector>

/// The cells of one row, from column 0 on. It takes every cell that it is given.
class SqlRow {
public:
    SqlRow() = default;
    /// A null pointer after the first argument ends the list.
    template <class... Rest>
    explicit SqlRow(SqlCell* first, Rest... rest) {
        addCells(first, rest...);
    }
    virtual ~SqlRow() = default;

    void addCell(SqlCell* cell) { cellList.emplace_back(cell); }
    /// Puts the cell at that position, or at the end, and hands back the cell that it displaces.
    std::unique_ptr<SqlCell> addCell(SqlCell* cell, int position);
    void addCells(const std::vector<SqlCell*>& cells);
    template <class... Rest>
    void addCells(SqlCell* first, Rest... rest) {
        addCells(argumentsBefore<SqlCell*>(nullptr, first, rest...));
    }

    std::vector<std::unique_ptr<SqlCell>>& cells() { return cellList; }
    SqlCell* cellAt(int position) const { return cellList.at(position).get(); }
    int numberOfCells() const { return static_cast<int>(cellList.size()); }
    virtual std::string toString() const;

protected:
    std::vector<std::unique_ptr<SqlCell>> cellList;
};
