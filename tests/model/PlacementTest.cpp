/*
 * Checks which cells a Placement still offers after a given series of cells, and what it offers
 * when no good cell is left. Cells are numbered row by row from 0. The random source is replaced
 * by a constant draw, which makes each choice predictable: a draw picks a candidate by its rank in
 * ascending order. Trying the draws one after another on copies lists the candidates without using
 * any up.
 */
#include "model/Placement.h"

#include "model/Random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace {

/// Steers the random source so that `cells` are filled in turn, and gives the cells that can be taken next.
std::set<int> candidatesAfter(int rows, int columns, const std::vector<int>& cells) {
    const auto take = [](Placement& placement, int draw) {
        Random::setSource([draw] { return draw; });
        return placement.takeCell();
    };
    Placement placement(rows, columns);
    const auto peek = [&] {
        std::set<int> candidates;
        // There are never more candidates than cells, so this many draws reach each of them;
        // repeats vanish in the set.
        for (int draw = 0; draw < rows * columns; ++draw) {
            Placement trial = placement;
            candidates.insert(take(trial, draw));
        }
        return candidates;
    };
    for (const int cell : cells) {
        const std::set<int> candidates = peek();
        // The draw is the rank of the cell among the candidates. With 0, 1, 3 and 4 to choose
        // from, cell 3 needs draw 2.
        EXPECT_EQ(take(placement, std::distance(candidates.begin(), candidates.find(cell))), cell);
    }
    return peek();
}

// `filled` is in the order of filling, which matters where only the first gap counts: after 0, 4,
// 2 in a row of five, cell 1 is blocked but 3 is not. Cells 2 and 3 on a 3 by 3 board are
// neighbours in number only, so they block nothing.
TEST(Placement, AvoidsLinesOfThreeAndFullBlocks) {
    const struct {
        const char* what;
        int rows, columns;
        std::vector<int> filled;
        std::set<int> blocked;
    } cases[] = {
        {"both ends of a pair in a row", 2, 5, {2, 1}, {0, 3}},
        {"both ends of a pair in a column", 5, 2, {2, 4}, {0, 6}},
        {"the gap in a row", 3, 3, {0, 2}, {1}},
        {"the gap in a column", 3, 3, {7, 1}, {4}},
        {"no line runs round the edge", 3, 3, {2, 3}, {}},
        {"block, row and column together", 3, 3, {0, 1, 3}, {2, 4, 6}},
        {"only the first gap of a row", 2, 5, {0, 4, 2}, {1}},
        {"a neighbour before a gap", 2, 6, {0, 3, 2}, {1, 4}},
        {"only the first of two blocks", 3, 3, {0, 8, 5, 1, 4}, {2, 3, 7}},
        {"the lower left block before the upper right", 4, 4, {8, 2, 4, 1, 5}, {0, 3, 6, 9, 12}},
    };
    for (const auto& [what, rows, columns, filled, blocked] : cases) {
        std::set<int> expected;
        for (int cell = 0; cell < rows * columns; ++cell) {
            if (!blocked.contains(cell) && std::ranges::count(filled, cell) == 0) {
                expected.insert(cell);
            }
        }
        EXPECT_EQ(candidatesAfter(rows, columns, filled), expected) << what;
    }
}

TEST(Placement, FallsBackOnBlockedCellsInOrder) {
    // Draw 0 takes the lowest candidate. Cells 0 and 1 block 2, then 3 blocks 4 and 6, so 5, 7 and
    // 8 follow. The blocked cells come next, and a tenth call on the full board gives 0.
    Random::setSource([] { return 0; });
    Placement placement(3, 3);
    std::vector<int> cells(10);
    std::ranges::generate(cells, [&] { return placement.takeCell(); });
    EXPECT_THAT(cells, testing::ElementsAre(0, 1, 3, 5, 7, 8, 2, 4, 6, 0));
}

} // namespace
