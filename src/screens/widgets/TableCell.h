#pragma once

#include "engine/widgets/TableViewCell.h"

/// A row of a list that fills itself, and answers the finger itself.
class TableCell : public engine::TableViewCell {
public:
    /// The cell is about to show this row.
    virtual void updateCell(int index) = 0;
    virtual void onCellTouched() {}
    virtual void onCellHighlighted() {}
    virtual void onCellUnhighlighted() {}
    virtual void onCellWillRecycle() {}
};
