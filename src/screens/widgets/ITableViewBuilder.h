#pragma once

#include "screens/widgets/TableCell.h"

/// Makes the cells of a list.
class ITableViewBuilder {
public:
    virtual ~ITableViewBuilder() = default;

    virtual TableCell* createTableCell(int index) = 0;
};
