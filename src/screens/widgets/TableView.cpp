#include "screens/widgets/TableView.h"

namespace gameview::ext {

using engine::Size;
using engine::Vec2;

TableView* TableView::create(Size viewSize, int numberOfRows, Vec2 cellPosition, Size cellSize,
                             ITableViewBuilder* builder, Node* container) {
    return engine::makeAndInit<TableView>(viewSize, numberOfRows, cellPosition, cellSize, builder, container);
}

void TableView::init(Size viewSize, int numberOfRows, Vec2 cellPosition, Size cellSize, ITableViewBuilder* builder,
                     Node* container) {
    this->numberOfRows = numberOfRows;
    this->cellPosition = cellPosition;
    this->cellSize = cellSize;
    tableViewBuilder = builder;
    initTableView(viewSize, container);
    setDataSource(this);
    updateLayout();
}

void TableView::addToParent(Node* parent, Vec2 position) {
    setPosition(position);
    parent->addChild(this);
    reloadData();
}

engine::TableViewCell* TableView::tableCellAtIndex(engine::TableView* /*table*/, int index) {
    auto* cell = static_cast<TableCell*>(dequeueCell());
    if (cell == nullptr) {
        cell = tableViewBuilder->createTableCell(index);
        cell->setPosition(cellPosition);
        cell->setContentSize(cellSize);
    }
    cell->updateCell(index);
    return cell;
}

} // namespace gameview::ext
