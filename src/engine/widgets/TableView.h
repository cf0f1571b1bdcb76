#pragma once

#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableViewCell.h"

#include <map>
#include <vector>

namespace engine {

class TableView;

/// Tells a `TableView` what it holds.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfCellsInTableView(TableView* table) = 0;
    virtual Size tableCellSizeForIndex(TableView* table, int index) = 0;
    /// A cell filled for `index`: one from `dequeueCell`, or else a new one.
    virtual TableViewCell* tableCellAtIndex(TableView* table, int index) = 0;
};

/// Hears what happens to the cells of a `TableView`.
class TableViewDelegate {
public:
    virtual ~TableViewDelegate() = default;

    virtual void tableDidScroll(TableView* /*table*/) {}
    /// A tap that did not become a drag.
    virtual void tableCellTouched(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellHighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellUnhighlight(TableView* /*table*/, TableViewCell* /*cell*/) {}
    virtual void tableCellWillRecycle(TableView* /*table*/, TableViewCell* /*cell*/) {}
};

/// A scrolling row or column of cells, of which only those in sight exist. It starts as a column.
class TableView : public ScrollView {
public:
    /// Of a column; a row always runs from the left.
    enum class FillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, Size viewSize, Node* container = nullptr);
    void initTableView(Size viewSize, Node* container);

    // Both are borrowed.
    void setDataSource(TableViewDataSource* dataSource) { this->dataSource = dataSource; }
    void setDelegate(TableViewDelegate* delegate) { this->delegate = delegate; }
    /// Like the direction, it takes effect at the next layout.
    void setFillOrder(FillOrder fillOrder) { this->fillOrder = fillOrder; }

    /// Lays the table out anew and fills the cells in sight. It stays as far scrolled as it was, if it still can.
    void reloadData();
    /// A cell that is no longer in use, or null.
    TableViewCell* dequeueCell();
    /// Null for a cell that is out of sight.
    TableViewCell* cellAtIndex(int index) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onExit() override;

protected:
    /// Measures the cells and sizes the container, without asking for any cell.
    void updateLayout();
    void onScrolled() override;

private:
    enum class Flow { Down, Up, Right };

    bool isRow() const { return flow == Flow::Right; }
    bool runsDownwards() const { return flow == Flow::Down; }
    float along(Vec2 vector) const { return isRow() ? vector.x : vector.y; }
    /// Turns a coordinate of the container into a distance from the first cell's start, and back.
    float fromStart(float coordinate) const { return runsDownwards() ? cellStarts.back() - coordinate : coordinate; }
    int numberOfCells() const { return static_cast<int>(cellStarts.size()) - 1; }
    /// -1 before the first cell, and the number of cells after the last.
    int indexAt(float distance) const;

    void updateCellsInSight();
    void showCell(int index);
    void recycleCellsOutside(int first, int last);
    void unhighlight();

    TableViewDataSource* dataSource = nullptr;
    TableViewDelegate* delegate = nullptr;
    FillOrder fillOrder = FillOrder::TopDown;
    /// The way in which the cells were last laid out.
    Flow flow = Flow::Down;
    /// Where each cell starts, and where the last one ends.
    std::vector<float> cellStarts{0};
    std::map<int, Handle<TableViewCell>> shownCells;
    std::vector<Handle<TableViewCell>> freeCells;
    Handle<TableViewCell> highlightedCell;
};

} // namespace engine
