/*
 * Gives model tests a fresh data folder, a fixed clock and short ways to play a game. A test
 * either uses the singletons directly or plays in forked processes, where they start anew and only
 * the folder carries progress over. Within a game the order is open, then a Board, then taps,
 * since the board is built from the game that open has set up. Files a run should find have to be
 * stored before it starts.
 */
#pragma once

#include "engine/base/WallClock.h"
#include "model/Board.h"
#include "model/GameManager.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "support/DatabaseFile.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

/// The game without a screen, on an empty data folder and with a wall clock that stands still.
class ModelTest : public testing::Test {
protected:
    static constexpr std::chrono::seconds START_TIME{1'700'000'000};

    ModelTest() { engine::WallClock::fix(START_TIME); }

    static User& user() { return *User::getInstance(); }
    static MapManager& map() { return *MapManager::getInstance(); }
    static GameManager& game() { return *GameManager::getInstance(); }

    /// One run of the game, from start to exit, in a process of its own. The test itself must leave the singletons
    /// alone.
    static void inOneRun(const std::function<void()>& play) { EXPECT_EQ(statusOfRun(play), 0); }

    static int statusOfRun(const std::function<void()>& play) {
        // Output still buffered here would be copied by fork and printed by both processes.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            // An exception from play ends the child at this noexcept lambda, so it cannot unwind
            // into the child's copy of the test runner.
            [&]() noexcept { play(); }();
            // Exit handlers and static destructors run as in a normal exit, but the stack is not
            // unwound, so the child leaves the fixture and its folder to the parent. Failed
            // expectations reach the parent only through this exit code.
            std::exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        // A failed waitpid leaves -1, which does not pass for a successful run. A killed child
        // gives a status for WIFSIGNALED.
        int status = -1;
        waitpid(child, &status, 0);
        return status;
    }

    static void open(int checkpoint) {
        map().updateWhenSelected(map().at(checkpoint));
        game().newGame(map().at(checkpoint));
    }

    static void tap(Board& board, Square* square) {
        // The first tap has to start the game before the board counts it; this is where the life
        // is taken.
        if (board.isFistSelected()) {
            game().executeFirstSelected();
        }
        board.update(square);
    }

    static void miss(Board& board) {
        const auto squares = board.getSquares();
        // Takes the first blank square, so the board must have one.
        tap(board, *std::ranges::find(squares, false, &Square::isValid));
    }

    static void solve(Board& board) {
        // Goes in board order, not phrase order, which is enough because letters may be tapped in
        // any order.
        for (Square* square : board.getSquares()) {
            if (square->isValid()) {
                tap(board, square);
            }
        }
    }

    static void win(int checkpoint, int misses = 0) {
        open(checkpoint);
        Board board;
        // The misses come first, since a later one would undo the letters already found.
        for (int i = 0; i < misses; ++i) {
            miss(board);
        }
        solve(board);
    }

    void storeSettings(const std::string& json) const { std::ofstream(folder.file("settings.json")) << json; }

    std::string databasePath() const { return folder.file("save.db3"); }

    /// `rows` as in "(1, 500, 3, 1), (2, 0, 0, 1)".
    void storeRows(const std::string& rows) const {
        // Values go in by position: pindex, scores, stars, passed.
        DatabaseFile(databasePath())
            .run(CheckpointTable().toCreateTableQuery() + "INSERT INTO kovrelandine_map VALUES " + rows);
    }

    /// Each as "number score stars".
    std::vector<std::string> storedRows() const {
        // Reads the file over its own connection, so it sees what is committed, not what the map
        // holds in memory. The range ends at 27, one past the last checkpoint, so that a surplus
        // successor would show.
        return DatabaseFile(databasePath())
            .run("SELECT pindex, scores, stars FROM kovrelandine_map WHERE passed AND pindex BETWEEN 1 AND 27 ORDER BY "
                 "1");
    }

    TemporaryDataFolder folder;
};
