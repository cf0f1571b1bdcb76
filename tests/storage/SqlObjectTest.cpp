/*
 * Checks the tables, rows and cells kept in memory: the SQL text made from them, how argument
 * lists end, and who frees what. A table shows the same cells by row and by column, so tests
 * compare both views after a change. CountedRow counts the rows alive, which makes the freeing
 * visible as a number.
 */
#include "storage/SqlObject.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// A row that counts its kind, to show which rows are freed.
struct CountedRow : SqlRow {
    // Shared by the tests in one process, so each must free its rows, or the next count would
    // start wrong.
    static inline int alive = 0;

    CountedRow(int key, const char* name) : SqlRow(new SqlCell(key), new SqlCell(name)) { ++alive; }
    ~CountedRow() override { --alive; }
};

struct People : SqlObject {
    People() : SqlObject("people") {
        setColumnNames("id", "name", nullptr);
        setColumnTypes(2, 1, -1);
        setIdFieldIndexes(0, -1);
    }

    // Goes past addRow: numberOfRows does not count such a row, though the table still has to free
    // it.
    void appendDirectly(SqlRow* row) { rowList.emplace_back(row); }
};

TEST(SqlObject, WritesItsStatementsWithTextSafelyQuoted) {
    SqlObject table("t");
    table.setColumnNames("a", "b", "c", "d");
    table.setColumnTypes(SqlType::INTEGER, SqlType::TEXT, SqlType::BOOLEAN, SqlType::REAL);
    EXPECT_EQ(table.toCreateTableQuery(),
              "CREATE TABLE IF NOT EXISTS t(\n\ta\tINT,\n\tb\tTEXT,\n\tc\tINT,\n\td\tREAL\n);");

    // Indexes count from 0, so the key is a and c. Only from here on does the CREATE statement
    // have a PRIMARY KEY.
    table.setIdFieldIndexes(0, 2, -1);
    const SqlRow row(new SqlCell(-3), new SqlCell("it's"), new SqlCell(true), new SqlCell(0.5F));
    EXPECT_THAT(table.toCreateTableQuery(), testing::EndsWith("\td\tREAL,\n\tPRIMARY KEY(a, c)\n\n);"));
    EXPECT_EQ(table.toSelectQuery(), "SELECT a, b, c, d FROM t");
    EXPECT_EQ(table.toInsertQuery(&row), "INSERT INTO t(a, b, c, d) VALUES (-3, 'it''s', 1, 0.500000)");
    EXPECT_EQ(table.toUpdateQuery(&row),
              "UPDATE t SET a = -3, b = 'it''s', c = 1, d = 0.500000 WHERE a = -3 AND c = 1");
    EXPECT_EQ(table.toDeleteQuery(&row), "DELETE FROM t WHERE a = -3 AND c = 1");
}

TEST(SqlObject, ArgumentListsEndAtTheirMarkOrTheirLastArgument) {
    SqlObject table;
    table.setColumnNames("a", nullptr, "ignored");
    // The -1 ends the list, so the 2 behind it is not read; likewise the nullptr above cuts off
    // "ignored".
    table.setColumnTypes(3, 4, -1, 2);
    ASSERT_EQ(table.numberOfColumns(), 2);
    EXPECT_EQ(table.columnByName("a")->getType(), SqlType::REAL);
    EXPECT_EQ(table.columnAt(1)->getType(), SqlType::TEXT) << "4 is no type";
    EXPECT_EQ(table.columnAt(2), nullptr);

    EXPECT_EQ(SqlRow(new SqlCell, new SqlCell, nullptr).numberOfCells(), 2);
    // A null in the first place is taken as a cell and not as the end, hence a size of 1 and an
    // empty text.
    const SqlRow hollow(nullptr);
    EXPECT_EQ(hollow.toString(), "row; data size =1\ndata: \n, ");
}

TEST(SqlObject, RemovesEveryRowWithTheKeyAndKeepsItsColumnsInStep) {
    People table;
    for (SqlRow* row :
         {new CountedRow(1, "Ann"), new CountedRow(2, "Bo"), new CountedRow(2, "Cy"), new CountedRow(3, "Di")}) {
        table.addRow(row);
    }
    const LogCapture log;
    // The row passed in is itself one of those removed, so its key must still be at hand while the
    // other matches are sought. Key 2 fits Bo and Cy, and 4 rows become 2.
    table.removeRow(table.rowAt(1));
    EXPECT_EQ(log.lines().front(), "size before: 4");
    EXPECT_EQ(log.lines().back(), "size after: 2");

    // The argument is freed even when no row has its key; otherwise alive would be 3.
    table.removeRow(new CountedRow(9, "Nobody"));
    EXPECT_EQ(CountedRow::alive, 2);
    EXPECT_EQ(table.toString(), "table: people; number of rows: 2\ninfo\n\t1\t'Ann'\n\t3\t'Di'\n");
    EXPECT_EQ(table.columnAt(1)->toString(), "column: name; data type = 1; data size =2\ndata: \nAnn, Di, ");
}

TEST(SqlObject, FreesAllItsRowsAlsoThoseAppendedDirectly) {
    auto table = std::make_unique<People>();
    const auto fill = [&] {
        table->addRow(new CountedRow(1, "Ann"));
        table->appendDirectly(new CountedRow(2, "Bo"));
    };
    fill();
    EXPECT_EQ(table->numberOfRows(), 1);
    table->clearData();
    EXPECT_EQ(CountedRow::alive, 0);

    fill();
    // Deletes a People through a pointer to its base, which the language allows only with a
    // virtual destructor.
    std::unique_ptr<SqlObject>(std::move(table)).reset();
    EXPECT_EQ(CountedRow::alive, 0);
}

TEST(SqlObject, ACloneOutlivesItsOriginalAndHasNoKey) {
    auto table = std::make_unique<People>();
    table->addRow(new CountedRow(1, "Ann"));
    table->addRow(new CountedRow(2, "Bo"));
    const std::string dump = table->toString();
    const auto copy = table->clone();
    // Gone before the copy is looked at, so the copy cannot lean on cells of the original.
    table.reset();

    EXPECT_EQ(copy->toString(), dump);
    EXPECT_THAT(copy->getIdFieldIndexes(), ElementsAre());
    // Within the copy, row and column must again hold the very same cell, not two equal ones.
    EXPECT_EQ(copy->rowAt(1)->cellAt(1), copy->columnAt(1)->cellAt(1));
}

TEST(SqlRow, HandsBackTheCellThatItReplaces) {
    SqlRow row(new SqlCell(2.5F), new SqlCell(2));
    EXPECT_EQ(row.addCell(new SqlCell(7), 0)->toString(), "cell: text(), int(0), real(2.500000), bool(0)");
    // Index 2 is just past the end: the cell is appended, and there is nothing to hand back.
    EXPECT_EQ(row.addCell(new SqlCell(8), 2), nullptr);
    EXPECT_EQ(row.numberOfCells(), 3);
    EXPECT_EQ(row.cellAt(0)->getIntegerValue(), 7);
}

} // namespace
