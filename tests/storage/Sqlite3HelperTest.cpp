/*
 * Runs Sqlite3Helper on database files in a temporary folder and checks what is stored, logged and
 * returned, also when a key is taken, the disk is full or another connection holds a lock. Each
 * test begins by opening a connection, because the helper is a singleton that they share.
 * DatabaseFile looks at the same file from outside the helper.
 */
#include "storage/Sqlite3Helper.h"

#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"
#include "support/DatabaseFile.h"
#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct Sqlite3HelperTest : testing::Test {
    Sqlite3HelperTest() {
        table.setColumnNames("id", "note", "weight", "done");
        table.setColumnTypes(SqlType::INTEGER, SqlType::TEXT, SqlType::REAL, SqlType::BOOLEAN);
        table.setIdFieldIndexes(0);
    }

    static SqlRow* row(int id, const char* note) {
        return new SqlRow(new SqlCell(id), new SqlCell(note), new SqlCell(1.5F), new SqlCell(true));
    }

    void openWithTable(const char* fileName = "save.db3") {
        database.openConnection(fileName);
        // On success createTableData answers with the table that it was given.
        ASSERT_EQ(database.createTableData(&table), &table);
    }

    TemporaryDataFolder folder;
    LogCapture log;
    SqlObject table{"notes"};
    Sqlite3Helper& database = *Sqlite3Helper::getInstance();
};

TEST_F(Sqlite3HelperTest, RowsSurviveReopeningEvenWithoutAResource) {
    openWithTable("no-such-resource.db3");
    EXPECT_TRUE(database.insertData(&table, row(1, "old"), true));
    EXPECT_TRUE(database.updateData(&table, row(1, "'); DROP TABLE notes; --"), true));
    // 4294967298 is 2^32 + 2. Read back below it becomes 2147483647, the largest int, and not 2;
    // the NULL text and number come back as '' and 0.
    EXPECT_TRUE(database.executeUpdate("INSERT INTO notes VALUES (4294967298, NULL, NULL, 0), (3, '', 0, 0)"));
    EXPECT_TRUE(database.deleteData(&table, row(3, "")));

    EXPECT_FALSE(database.insertData(&table, row(1, "the key is taken"), true));
    EXPECT_FALSE(database.executeUpdate("no SQL"));
    EXPECT_EQ(log.lines().back(), "erorr running query");

    // Opening again makes the rows come from the file. The dump doubles the quote inside the text,
    // which has been stored and not run.
    database.openConnection("no-such-resource.db3");
    EXPECT_TRUE(database.fetchData(&table));
    EXPECT_EQ(table.toString(), "table: notes; number of rows: 2\ninfo\n"
                                "\t1\t'''); DROP TABLE notes; --'\t1.500000\t1\n"
                                "\t2147483647\t''\t0.000000\t0\n");
}

TEST_F(Sqlite3HelperTest, AFailedFirstCopyIsReportedAndLeavesNoHalfFile) {
    {
        // The limit ends with this block, so the second attempt has room. An SQLite header alone
        // takes 100 bytes, so the copy must break off.
        const FileSizeLimit fullDisk(100);
        database.openConnection("save.db3");
    }
    EXPECT_THAT(log.errors(), ElementsAre(HasSubstr("save.db3")));
    EXPECT_THAT(log.lines(), Contains("cannot open connection!"));
    EXPECT_TRUE(std::filesystem::is_empty(folder.getPath()));

    database.openConnection("save.db3");
    const auto copy = engine::readFile(folder.file("save.db3"));
    EXPECT_THAT(copy, testing::Optional(testing::StartsWith("SQLite format 3")));
    EXPECT_EQ(copy, engine::readFile(engine::FileSystem::get().findFile("save.db3")));
}

TEST_F(Sqlite3HelperTest, ASelectThatMeetsALockIsAnError) {
    openWithTable();
    DatabaseFile other(folder.file("save.db3"));
    // While this transaction is open, other connections cannot even read. fetchData must then
    // return false and not pass the table off as empty.
    other.run("BEGIN EXCLUSIVE");

    EXPECT_FALSE(database.fetchData(&table));
    EXPECT_THAT(log.lines(), Contains("error select query"));
    EXPECT_EQ(log.lines().back(), "finish select query");
}

TEST_F(Sqlite3HelperTest, ATransactionThatFailsStoresNothing) {
    openWithTable();
    const auto insert = [&] { return database.insertData(&table, row(1, "twice"), true); };

    // The first insert succeeds and the second fails on the same key, so the action returns false
    // and the first row has to go as well.
    EXPECT_NE(database.runTransaction([&] { return insert() && insert(); }), Sqlite3Helper::Outcome::Done);
    EXPECT_THAT(DatabaseFile(folder.file("save.db3")).run("SELECT id FROM notes"), ElementsAre());
    // Also shows that the failed transaction was closed, since SQLite does not begin one inside
    // another.
    EXPECT_EQ(database.runTransaction(insert), Sqlite3Helper::Outcome::Done);
    EXPECT_THAT(DatabaseFile(folder.file("save.db3")).run("SELECT id FROM notes"), ElementsAre("1"));
}

} // namespace
