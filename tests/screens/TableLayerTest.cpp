/*
 * Writes down, as one ordered list of texts, what a scrolling table tells its cells. The screen
 * builds the rows and lends them its list, so building, showing, recycling and tapping can be
 * compared in a single sequence.
 */
#include "screens/widgets/TableLayer.h"

#include "screens/widgets/TableView.h"
#include "support/EngineTest.h"

using engine::make;
using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

struct Row : TableCell {
    explicit Row(Events& events) : events(events) {}

    void updateCell(int index) override {
        // A reused row takes the new index as its name, so later events carry its current number.
        name = std::to_string(index);
        events.push_back("show " + name);
    }
    void onCellTouched() override { events.push_back("tap " + name); }
    void onCellHighlighted() override { events.push_back("on " + name); }
    void onCellUnhighlighted() override { events.push_back("off " + name); }
    void onCellWillRecycle() override { events.push_back("recycle " + name); }

    Events& events;
    std::string name;
};

struct ListScreen : TableLayer {
    TableCell* createTableCell(int /*index*/) override {
        events.emplace_back("build");
        return make<Row>(events);
    }

    Events events;
};

using TableLayerTest = EngineTest;

TEST_F(TableLayerTest, BuildsCellsOnlyWhenNoneIsFreeAndTellsEachWhatHappensToIt) {
    auto* screen = make<ListScreen>();
    scene.addChild(screen);
    auto* table = gameview::ext::TableView::create({100, 70}, 0, {0, 0}, {100, 40}, screen);
    table->setDelegate(screen);
    table->addToParent(screen, {10, 200});
    EXPECT_THAT(screen->events, testing::IsEmpty());

    table->setNumberOfRows(50);
    table->reloadData();
    // The table's top is at 200 + 70 = 270, and two rows of 40 reach down to 190, below the
    // table's own edge.
    EXPECT_EQ(table->cellAtIndex(1)->getWorldBoundingBox(), (engine::Rect{{10, 190}, {100, 40}}));
    // Scrolling by 45 pushes row 0 out completely. Its cell is freed before row 2 is needed, so no
    // third one is built.
    table->setOffset(table->getOffset() + engine::Vec2(0, 45));
    driver.tap(table->cellAtIndex(2));

    EXPECT_THAT(screen->events,
                ElementsAre("build", "show 0", "build", "show 1", "recycle 0", "show 2", "on 2", "off 2", "tap 2"));
}

} // namespace
