/*
 * Checks that progress outlives restarts, kills, locks, full disks and files in bad shape. Most
 * tests prepare the folder, let a forked run load and play on it, and then compare the stored
 * rows, the rows in memory or both. A file that cannot be used as a database is moved to a name
 * ending in .damaged, while bad rows in a sound file are mended in place. Where a test uses the
 * singletons in its own process, it prepares the files first, because the map reads them when it
 * is first used.
 */
#include "engine/base/Strings.h"
#include "engine/files/Files.h"
#include "model/ModelTest.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"

#include <sys/stat.h>

#include <csignal>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rows = std::vector<std::string>;

struct Progress : ModelTest {
    // Same format as storedRows, so memory and file can be compared with one list.
    static Rows rowsInMemory() {
        Rows rows;
        for (const MapPoint* point : map().points()) {
            rows.push_back(engine::format("%d %d %d", point->getIndex(), point->getScores(), point->getStars()));
        }
        return rows;
    }

    // Lets one test go through several cases: the path stays the same and nothing of the previous
    // case is left.
    void emptyTheFolder() const {
        fs::remove_all(folder.getPath());
        fs::create_directory(folder.getPath());
    }

    // Opening for reading and writing keeps the rest of the file; writing alone would empty it.
    void overwrite(std::streamoff offset, const std::string& bytes) const {
        std::fstream(databasePath(), std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << bytes;
    }

    bool wasSetAside() const { return fs::exists(databasePath() + ".damaged"); }
};

TEST_F(Progress, ANewPlayerHasTwoCheckpointsAndTheFirstIsSelected) {
    const LogCapture log;
    EXPECT_EQ(map().getSelected()->toString(), "1. scores: 0, stars: 0, passed: 1");
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 0 0"));
    // A file that does not exist yet is normal and not reported as damage.
    EXPECT_THAT(log.errors(), IsEmpty());
}

TEST_F(Progress, StartUpMendsTheRowsAndKeepsEveryUsableOne) {
    // A gap below a stored row is filled, and a won last row gets its successor: 70 points at 2
    // open 3. Values are brought into range, 1e30 to the largest int and 9 stars to 3, and text or
    // NULL becomes 0. Numbers outside 1 to 26 are dropped, also 4294967301, which is 2^32 + 5 and
    // would turn into 5 if cut to 32 bits.
    const struct {
        const char* sql;
        Rows expected;
    } cases[] = {
        {"DROP TABLE kovrelandine_map", {"1 0 0", "2 0 0"}},
        {"DELETE FROM kovrelandine_map", {"1 0 0", "2 0 0"}},
        {"INSERT INTO kovrelandine_map VALUES (4, 0, 0, 1), (2, 70, 1, 1)", {"1 500 2", "2 70 1", "3 0 0", "4 0 0"}},
        {"INSERT INTO kovrelandine_map VALUES (2, 70, 1, 1)", {"1 500 2", "2 70 1", "3 0 0"}},
        {"INSERT INTO kovrelandine_map VALUES (2, 1e30, 9, 0), (3, 'x', -4, NULL)",
         {"1 500 2", "2 2147483647 3", "3 0 0"}},
        {"INSERT INTO kovrelandine_map(pindex) VALUES (0), (-1), (28), (NULL), ('x'), (4294967301)",
         {"1 500 2", "2 0 0"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sql);
        emptyTheFolder();
        // Checkpoint 19 exists in none of the cases, so the selection has to fall back on the
        // newest one.
        storeSettings(R"({"first-login": false, "map-point-selected": 19})");
        storeRows("(1, 500, 2, 1)");
        DatabaseFile(databasePath()).run(test.sql);
        inOneRun([&] {
            EXPECT_EQ(rowsInMemory(), test.expected);
            EXPECT_EQ(map().getSelected(), map().top());
        });
        // The parent reads the file after the run has ended, so the mended rows must have been
        // written, not just held in memory.
        EXPECT_EQ(storedRows().size(), test.expected.size());
        EXPECT_FALSE(wasSetAside());
    }
}

TEST_F(Progress, LostSettingsCostNoCheckpoint) {
    inOneRun([] { win(2); });
    fs::remove(folder.file("settings.json"));
    inOneRun([] { EXPECT_THAT(rowsInMemory(), ElementsAre("1 0 0", "2 27600 3", "3 0 0")); });
}

TEST_F(Progress, TheBestScoreIsTheLastOneNotTheHighest) {
    storeRows("(1, 500, 1, 1), (2, 0, 0, 1), (3, 300, 1, 1), (4, 0, 0, 1)");
    // Checkpoint 4 has no score yet and is passed over, so the 300 of checkpoint 3 counts and not
    // the 500 of the first.
    EXPECT_EQ(map().bestScore(), 300);
}

TEST_F(Progress, NewCheckpointsFollowOnlyTheNewestAndEndWithTheMap) {
    // Checkpoint 1 is selected but 2 is the newest, so nothing is added.
    map().newNextPoint();
    EXPECT_EQ(map().size(), 2);
    // 3 follows 2 and is taken; 9 would leave a gap and is not.
    map().newPoints({new MapPoint(3, 0, 0, true), new MapPoint(9, 0, 0, true)});
    EXPECT_EQ(storedRows().size(), 3U);
    map().setSelected(map().top());
    // Asking for 99 stops at the last checkpoint, 26.
    map().newNexPoints(99);
    EXPECT_EQ(storedRows().size(), 26U);
}

TEST_F(Progress, ADamagedFileIsKeptAndWhatCanBeReadIsRescued) {
    constexpr int PAGE = 4096;
    constexpr int WRITE_VERSION_OFFSET = 18;
    // Cutting the file to one page leaves the schema but no rows, so progress starts over, as it
    // does without a valid header. With only the index page or the write version spoilt, the table
    // can still be read and its 500 points survive.
    const struct {
        const char* what;
        std::function<void()> damage;
        const char* firstRow;
    } cases[] = {
        {"no database", [&] { overwrite(0, "Dear diary"); }, "1 0 0"},
        {"cut short", [&] { fs::resize_file(databasePath(), PAGE); }, "1 0 0"},
        {"broken index", [&] { overwrite(2 * PAGE, "garbage"); }, "1 500 2"},
        {"header forbids writing", [&] { overwrite(WRITE_VERSION_OFFSET, "\x09"); }, "1 500 2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        emptyTheFolder();
        storeRows("(1, 500, 2, 1), (2, 0, 0, 1)");
        test.damage();
        // Read before the run, which moves the file away; the copy set aside must match it byte
        // for byte.
        const auto damaged = engine::readFile(databasePath());
        inOneRun([] {
            const LogCapture log;
            win(2);
            EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("save.db3.damaged")));
        });
        EXPECT_THAT(storedRows(), ElementsAre(test.firstRow, "2 27600 3", "3 0 0"));
        EXPECT_TRUE(engine::readFile(databasePath() + ".damaged") == damaged);
    }
}

// Each schema gets in the way of loading or saving: a view that never ends, a trigger that empties
// the table after an update, 99999 useless rows, a missing column, a check that refuses points, a
// uniqueness rule by which rows with equal stars replace each other, and column types that convert
// the values.
TEST_F(Progress, AHostileSchemaCannotHangTheGameOrSwallowAWin) {
    const std::string table = "CREATE TABLE kovrelandine_map";
    const std::string endless = "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n FROM r) ";
    const std::string schemas[] = {
        "CREATE VIEW kovrelandine_map(pindex, scores, stars, passed) AS " + endless + "SELECT n, n, n, n FROM r",
        table + "(pindex, scores, stars, passed); CREATE TRIGGER t AFTER UPDATE ON kovrelandine_map "
                "BEGIN DELETE FROM kovrelandine_map; END",
        table + "(pindex, scores, stars, passed);" + endless +
            "INSERT INTO kovrelandine_map SELECT 0, 0, 0, 0 FROM r LIMIT 99999",
        table + "(pindex, points)",
        table + "(pindex, scores CHECK (scores = 0), stars, passed)",
        table + "(pindex, scores, stars UNIQUE ON CONFLICT REPLACE, passed)",
        table + "(pindex TEXT, scores BLOB, stars TEXT, passed REAL)",
    };
    for (const std::string& schema : schemas) {
        SCOPED_TRACE(schema);
        emptyTheFolder();
        DatabaseFile(databasePath()).run(schema);
        inOneRun([] { win(2); });
        // A second process loads the rows again, so a win that was kept only in memory would be
        // missed here.
        inOneRun([] { EXPECT_THAT(rowsInMemory(), ElementsAre("1 0 0", "2 27600 3", "3 0 0")); });
    }
}

TEST_F(Progress, AFolderOrPipeInAFilesPlaceIsMovedAside) {
    fs::create_directory(databasePath());
    // SQLite keeps its rollback journal under this name. Opening a pipe can block until the other
    // end is opened, so it must be out of the way before a write.
    mkfifo((databasePath() + "-journal").c_str(), S_IRWXU);
    win(2);
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 27600 3", "3 0 0"));
    EXPECT_TRUE(fs::is_directory(databasePath() + ".damaged"));
}

TEST_F(Progress, ALockedFileIsNotDamagedAndItsBetterRowsSurvive) {
    storeRows("(1, 100, 1, 1), (2, 99999, 1, 1), (3, 300, 2, 1), (4, 0, 0, 1)");
    DatabaseFile other(databasePath());
    // The exclusive lock keeps the map from reading the file, so it plays on with a new player's
    // rows in memory.
    other.run("BEGIN EXCLUSIVE");
    const LogCapture log;
    win(1);
    win(2);
    EXPECT_THAT(log.errors(), testing::Contains(HasSubstr("locked")));

    other.run("COMMIT");
    // Selecting a checkpoint after the lock is gone brings file and memory together.
    open(1);
    // Points and stars are merged separately, the better of each: checkpoint 2 keeps 99999 from
    // the file and takes three stars from the win worth 27600. Checkpoint 3, just opened in memory
    // with 0, gets its stored 300 back.
    const Rows merged{"1 19800 3", "2 99999 3", "3 300 2", "4 0 0"};
    EXPECT_EQ(storedRows(), merged);
    EXPECT_EQ(rowsInMemory(), merged);
    EXPECT_EQ(game().maxPlayableSize(), 25);
    EXPECT_FALSE(wasSetAside());
}

TEST_F(Progress, AWinOnAFullDiskIsReportedAndStoredAtExit) {
    inOneRun([] {
        // Start-up has to write its rows before the limit applies, so that the win is the write
        // that fails.
        open(2);
        const LogCapture log;
        {
            // The limit ends with this block, so the write at exit succeeds.
            const FileSizeLimit fullDisk(0);
            win(2);
        }
        EXPECT_THAT(log.errors(), testing::Contains(HasSubstr("save.db3")));
    });
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 27600 3", "3 0 0"));
    EXPECT_FALSE(wasSetAside());
}

TEST_F(Progress, AKillBetweenAWinAndItsSuccessorStoresNeither) {
    const int status = statusOfRun([] {
        // Opened before the sink is set, because start-up inserts rows too and would trigger the
        // kill too early.
        open(2);
        engine::setLogSink([](engine::LogLevel, const std::string& line) {
            if (line.starts_with("INSERT")) {
                // SIGKILL cannot be handled, so no exit code gets a chance to save. The row of
                // checkpoint 2 must still be unchanged, which means that it is stored together
                // with its successor or not at all.
                std::raise(SIGKILL);
            }
        });
        win(2);
    });
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_THAT(storedRows(), ElementsAre("1 0 0", "2 0 0"));
}

TEST_F(Progress, AnAchievementWaitsForTheMapThroughAKill) {
    const struct {
        const char* moment;
        int checkpoint;
        bool finishPopupSeen;
        int achievement;
    } cases[] = {
        {"first win, before its finish popup", 1, false, ACHIEVEMENT_FIRST_WIN},
        {"first win, after its finish popup", 1, true, ACHIEVEMENT_FIRST_WIN},
        {"a later win", 5, true, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.moment);
        emptyTheFolder();
        if (test.checkpoint > 1) {
            // With the first win already spent, checkpoint 5 brings its own achievement instead.
            storeSettings(R"({"first-login": false, "first-winning": false})");
            storeRows("(1, 500, 3, 1), (2, 500, 3, 1), (3, 500, 3, 1), (4, 500, 3, 1), (5, 0, 0, 1)");
        }
        const int status = statusOfRun([&] {
            win(test.checkpoint);
            if (test.finishPopupSeen) {
                game().updateWhenFirstWinning();
            }
            // No normal exit happens, so the achievement has to be on disk by now.
            std::raise(SIGKILL);
        });
        ASSERT_TRUE(WIFSIGNALED(status));

        inOneRun([&] {
            EXPECT_EQ(game().getAchievement(), test.achievement);
            // What the map does once it has unlocked it.
            game().setAchievement(ACHIEVEMENT_NONE);
        });
        // A third process shows that clearing it was stored as well.
        inOneRun([] { EXPECT_EQ(game().getAchievement(), ACHIEVEMENT_NONE); });
    }
}

} // namespace
