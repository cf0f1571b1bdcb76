/*
 * Lays cells out along one axis and keeps them only for the part in sight. `updateLayout` measures
 * the cells into `cellStarts`; `updateCellsInSight` turns the offset into a range of indexes,
 * recycles the cells outside it and asks the data source for those not yet shown. Recycled cells
 * wait in `freeCells` for `dequeueCell`. Touches go to the scroll view first, and a highlighted
 * cell counts as tapped only if it is still highlighted at the release.
 */
#include "engine/widgets/TableView.h"

#include <glm/common.hpp>

#include <algorithm>

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, Size viewSize, Node* container) {
    auto* table = make<TableView>();
    table->initTableView(viewSize, container);
    table->setDataSource(dataSource);
    // Only measures: cells are first asked for by `reloadData` or a scroll.
    table->updateLayout();
    return table;
}

void TableView::initTableView(Size viewSize, Node* container) {
    initScrollView(viewSize, container);
    setDirection(Direction::Vertical);
    getContainer()->setContentSize({viewSize.width, 0});
    getContainer()->setPosition({0, viewSize.height});
}

void TableView::updateLayout() {
    const Size view = getContentSize();
    const float formerLength = cellStarts.back();
    // Measured from the first cell's start, with the old flow and length, and so before either
    // changes. For a column filled from the top in a view 300 high, a length of 1000 and an offset
    // of -600 give 100; if the length grows to 1200, the new offset is 100 + 300 - 1200 = -800.
    const float scrolled = runsDownwards() ? getOffset().y + formerLength - view.height : -along(getOffset());

    const Flow columnFlow = fillOrder == FillOrder::TopDown ? Flow::Down : Flow::Up;
    flow = getDirection() == Direction::Horizontal ? Flow::Right : columnFlow;
    cellStarts = {0};
    const int count = dataSource != nullptr ? dataSource->numberOfCellsInTableView(this) : 0;
    for (int index = 0; index < count; ++index) {
        cellStarts.push_back(cellStarts.back() + along(dataSource->tableCellSizeForIndex(this, index).toVec2()));
    }
    const float length = cellStarts.back();
    getContainer()->setContentSize(isRow() ? Size{length, view.height} : Size{view.width, length});

    const float offset = runsDownwards() ? scrolled + view.height - length : -scrolled;
    const Rect range = getOffsetRange();
    // Sets the position directly, since `setOffset` would call `onScrolled` and so ask for cells.
    getContainer()->setPosition(glm::clamp(Vec2(offset), range.origin, Vec2(range.right(), range.top())));
}

void TableView::reloadData() {
    // An empty range, so every shown cell is recycled and later filled anew.
    recycleCellsOutside(0, -1);
    updateLayout();
    updateCellsInSight();
}

TableViewCell* TableView::dequeueCell() {
    if (freeCells.empty()) {
        return nullptr;
    }
    TableViewCell* cell = freeCells.back();
    // The free list may hold the last handle to the cell, so it is kept before the list lets it
    // go.
    keepForFrame(cell);
    freeCells.pop_back();
    return cell;
}

TableViewCell* TableView::cellAtIndex(int index) const {
    const auto found = shownCells.find(index);
    return found == shownCells.end() ? nullptr : found->second.get();
}

int TableView::indexAt(float distance) const {
    // With starts of 0, 50 and 120, a distance of 50 gives 1, as a border belongs to the cell that
    // starts there; -5 gives -1 and 130 gives 2.
    return static_cast<int>(std::ranges::upper_bound(cellStarts, distance) - cellStarts.begin()) - 1;
}

void TableView::onScrolled() {
    updateCellsInSight();
    if (delegate != nullptr) {
        delegate->tableDidScroll(this);
    }
}

void TableView::updateCellsInSight() {
    // The window's two edges as distances from the first cell. When the cells run downwards their
    // order is reversed, hence the minimum and maximum below.
    const float oneEdge = fromStart(along(-getOffset()));
    const float otherEdge = fromStart(along(getContentSize().toVec2() - getOffset()));
    const int first = std::max(indexAt(std::min(oneEdge, otherEdge)), 0);
    const int last = indexAt(std::max(oneEdge, otherEdge));

    recycleCellsOutside(first, last);
    for (int index = first; index <= last && index < numberOfCells(); ++index) {
        if (!shownCells.contains(index)) {
            showCell(index);
        }
    }
}

void TableView::showCell(int index) {
    // The cell is placed by its lower left corner. Downwards, with a total length of 120, a cell
    // from 0 to 50 lies between 120 and 70, so its corner is at 70.
    const float corner = std::min(fromStart(cellStarts[index]), fromStart(cellStarts[index + 1]));
    TableViewCell* cell = dataSource->tableCellAtIndex(this, index);
    // The place stays empty, and the source is asked again at the next update.
    if (cell == nullptr) {
        return;
    }
    cell->index = index;
    cell->setAnchorPoint(anchor::BOTTOM_LEFT);
    cell->setPosition(isRow() ? Vec2(corner, 0) : Vec2(0, corner));
    shownCells[index] = cell;
    addChild(cell);
}

void TableView::recycleCellsOutside(int first, int last) {
    // Over a copy, since the delegate may reload the table.
    for (const auto& [index, cell] : std::map(shownCells)) {
        // The second test skips a cell that the delegate's own reload has already recycled or
        // replaced.
        if ((index >= first && index <= last) || cellAtIndex(index) != cell) {
            continue;
        }
        // Erased before the delegate is told, so that a reload from there does not recycle the
        // cell twice.
        shownCells.erase(index);
        if (cell == highlightedCell) {
            unhighlight();
        }
        if (delegate != nullptr) {
            delegate->tableCellWillRecycle(this, cell);
        }
        cell->index = TableViewCell::NO_INDEX;
        cell->removeFromParent();
        freeCells.push_back(cell);
    }
}

bool TableView::onTouchBegan(const Touch& touch) {
    if (!ScrollView::onTouchBegan(touch)) {
        return false;
    }
    // Null on an empty place or beyond the cells, and then nothing is highlighted.
    highlightedCell = cellAtIndex(indexAt(fromStart(along(getContainer()->convertToNodeSpace(touch.location)))));
    if (highlightedCell && delegate != nullptr) {
        delegate->tableCellHighlight(this, highlightedCell);
    }
    return true;
}

void TableView::onTouchMoved(const Touch& touch) {
    ScrollView::onTouchMoved(touch);
    // A drag drops the highlight, so its release cannot count as a tap.
    if (isTouchMoved()) {
        unhighlight();
    }
}

void TableView::onTouchEnded(const Touch& touch) {
    ScrollView::onTouchEnded(touch);
    // Taken before `unhighlight` clears it. The delegate hears of the unhighlighting first, then
    // of the tap, which must also end within the view.
    const Handle<TableViewCell> tapped = highlightedCell;
    unhighlight();
    if (tapped && delegate != nullptr && containsWorldPoint(touch.location)) {
        delegate->tableCellTouched(this, tapped);
    }
}

void TableView::onTouchCancelled(const Touch& touch) {
    ScrollView::onTouchCancelled(touch);
    unhighlight();
}

void TableView::onExit() {
    ScrollView::onExit();
    unhighlight();
}

void TableView::unhighlight() {
    // Cleared before the call, so a delegate that comes back here finds nothing to unhighlight
    // again.
    if (const Handle<TableViewCell> cell = std::exchange(highlightedCell, nullptr); cell && delegate != nullptr) {
        delegate->tableCellUnhighlight(this, cell);
    }
}

} // namespace engine
