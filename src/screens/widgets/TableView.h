#pragma once

#include "engine/widgets/TableView.h"
#include "screens/widgets/ITableViewBuilder.h"

namespace gameview::ext {

/// A list of rows of one size, from the top down, whose cells come from a builder.
class TableView : public engine::TableView, public engine::TableViewDataSource {
public:
    /// The builder is borrowed.
    static TableView* create(engine::Size viewSize, int numberOfRows, engine::Vec2 cellPosition, engine::Size cellSize,
                             ITableViewBuilder* builder, engine::Node* container = nullptr);
    void init(engine::Size viewSize, int numberOfRows, engine::Vec2 cellPosition, engine::Size cellSize,
              ITableViewBuilder* builder, engine::Node* container);

    /// Also fills the first rows.
    void addToParent(engine::Node* parent, engine::Vec2 position);

    int getNumberOfRows() const { return numberOfRows; }
    /// Shows at the next `reloadData`.
    void setNumberOfRows(int numberOfRows) { this->numberOfRows = numberOfRows; }
    ITableViewBuilder* getTableViewBuilder() const { return tableViewBuilder; }
    void setTableViewBuilder(ITableViewBuilder* builder) { tableViewBuilder = builder; }

    int numberOfCellsInTableView(engine::TableView* /*table*/) override { return numberOfRows; }
    engine::Size tableCellSizeForIndex(engine::TableView* /*table*/, int /*index*/) override { return cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    int numberOfRows = 0;
    ITableViewBuilder* tableViewBuilder = nullptr;
    engine::Vec2 cellPosition{0, 0};
    engine::Size cellSize;
};

} // namespace gameview::ext
