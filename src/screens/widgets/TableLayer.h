#pragma once

#include "engine/widgets/TableView.h"
#include "screens/scenes/CommonLayer.h"
#include "screens/widgets/ITableViewBuilder.h"

/// The base of a screen with a list: it builds the cells, and passes on to each what happens to it.
class TableLayer : public CommonLayer, public ITableViewBuilder, public engine::TableViewDelegate {
public:
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
};
