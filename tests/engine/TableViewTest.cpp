/*
 * Shows a table that the fixture itself feeds and listens to, as both its data source and its
 * delegate. Cell positions are checked in world coordinates after a reload or a scroll. The
 * fixture also counts the cells it has to create and logs the touch events in order.
 */
#include "engine/widgets/TableView.h"

#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A window of 100 x 100 at the origin, onto cells that are 30 and 50 long by turns.
struct TableViewTest : EngineTest, TableViewDataSource, TableViewDelegate {
    TableViewTest() {
        table = TableView::create(this, {100, 100});
        table->setDelegate(this);
        scene.addChild(table);
    }
    // The scene still holds the table when this part of the fixture goes, so the table must let go
    // of its delegate first.
    ~TableViewTest() override { table->setDelegate(nullptr); }

    int numberOfCellsInTableView(TableView*) override { return count; }
    Size tableCellSizeForIndex(TableView*, int index) override { return index % 2 == 0 ? Size{30, 30} : Size{50, 50}; }
    // Creates a cell only when none can be reused, which makes cellsMade the measure of reuse.
    TableViewCell* tableCellAtIndex(TableView* view, int) override {
        TableViewCell* cell = view->dequeueCell();
        cellsMade += cell == nullptr ? 1 : 0;
        return cell != nullptr ? cell : make<TableViewCell>();
    }
    void tableCellTouched(TableView*, TableViewCell* cell) override { note("tap", cell); }
    void tableCellHighlight(TableView*, TableViewCell* cell) override { note("on", cell); }
    void tableCellUnhighlight(TableView*, TableViewCell* cell) override { note("off", cell); }

    void note(const std::string& event, const TableViewCell* cell) {
        events.push_back(event + std::to_string(cell->getIndex()));
    }
    // Needs a cell that is on show, since cellAtIndex() gives null for one outside the window.
    Vec2 cornerOf(int index) const { return table->cellAtIndex(index)->convertToWorldSpace({0, 0}); }

    int count = 1000;
    int cellsMade = 0;
    std::vector<std::string> events;
    TableView* table;
};

TEST_F(TableViewTest, StartsAtItsFirstCellWhicheverWayItRuns) {
    table->reloadData();
    EXPECT_THAT(cornerOf(0), IsAt(Vec2(0, 70)));
    // Downwards from 100: 100 - 30 = 70, then 70 - 50 = 20, then 20 - 30 = -10, so cell 3 lies
    // wholly below the window.
    EXPECT_THAT(cornerOf(2), IsAt(Vec2(0, -10)));
    EXPECT_EQ(table->cellAtIndex(3), nullptr);

    table->setFillOrder(TableView::FillOrder::BottomUp);
    table->reloadData();
    EXPECT_THAT(cornerOf(2), IsAt(Vec2(0, 80)));

    table->setDirection(ScrollView::Direction::Horizontal);
    table->reloadData();
    EXPECT_THAT(cornerOf(2), IsAt(Vec2(80, 0)));
}

TEST_F(TableViewTest, AFewCellsServeALongTableAndAReloadKeepsItsPlace) {
    table->reloadData();
    // 400 steps of 10 make 4000, or 50 pairs of 30 + 50, which puts cell 100 where cell 0 was.
    // Five cells cannot show at once, as the inner three alone take at least 110.
    for (int step = 0; step < 400; ++step) {
        table->setOffset(table->getOffset() + Vec2(0, 10));
    }
    EXPECT_THAT(cornerOf(100), IsAt(Vec2(0, 70)));
    EXPECT_LE(cellsMade, 4);

    count = 2000;
    table->reloadData();
    EXPECT_THAT(cornerOf(100), IsAt(Vec2(0, 70)));

    count = 1;
    table->reloadData();
    EXPECT_THAT(cornerOf(0), IsAt(Vec2(0, 70)));
    EXPECT_EQ(table->getContainer()->getChildren().size(), 1U);
}

TEST_F(TableViewTest, OnlyATapOnACellTouchesIt) {
    count = 2;
    table->reloadData();
    // Cell 0 spans 70 to 100 and cell 1 spans 20 to 70, so the tap at 10 hits neither.
    driver.tap({50, 50});
    driver.tap({50, 10});
    driver.press({50, 90});
    driver.cancelTouch();
    driver.drag({50, 50}, {50, 90});
    EXPECT_THAT(events, ElementsAre("on1", "off1", "tap1", "on0", "off0", "on1", "off1"));
}

} // namespace
