#include "screens/widgets/TableLayer.h"

#include "engine/base/Log.h"

using namespace engine;

namespace {

void passOn(const char* event, TableViewCell* cell, void (TableCell::*handler)()) {
    engine::log("cell %s at index: %d", event, cell->getIndex());
    if (auto* tableCell = dynamic_cast<TableCell*>(cell)) {
        (tableCell->*handler)();
    }
}

} // namespace

void TableLayer::tableCellTouched(TableView* /*table*/, TableViewCell* cell) {
    passOn("touched", cell, &TableCell::onCellTouched);
}

void TableLayer::tableCellHighlight(TableView* /*table*/, TableViewCell* cell) {
    passOn("highlight", cell, &TableCell::onCellHighlighted);
}

void TableLayer::tableCellUnhighlight(TableView* /*table*/, TableViewCell* cell) {
    passOn("unhighlight", cell, &TableCell::onCellUnhighlighted);
}

void TableLayer::tableCellWillRecycle(TableView* /*table*/, TableViewCell* cell) {
    passOn("will recycle", cell, &TableCell::onCellWillRecycle);
}
