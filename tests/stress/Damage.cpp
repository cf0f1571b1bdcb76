/*
 * Damages a player's files and demands that the game stays playable. One original folder is played
 * into being; each round then copies it, spoils one file in a way drawn by dice, and plays a
 * checkpoint with the copy. The file's bytes are read after the damage and before the game, since
 * the verdict rests on comparing them. A file that the game gives up must lie unchanged under its
 * name with ".damaged" added, and an error must have been logged. The dice are made from the run's
 * seed and the number of the round.
 */
#include "engine/files/Files.h"
#include "model/MapManager.h"
#include "model/User.h"
#include "platform/dialogs/Dialog.h"
#include "resources/Defines.h"
#include "screens/popups/PopupLayer.h"
#include "stress/Stress.h"
#include "support/GameDriver.h"
#include "support/LogCapture.h"

#include <rapidjson/reader.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <iostream>
#include <regex>

namespace {

namespace fs = std::filesystem;

constexpr const char* DATABASE = "save.db3";
// Repeats are weights: the database stands in 3 of 8 places, the settings in 2 of 8.
constexpr const char* FILES[]{DATABASE,
                              DATABASE,
                              DATABASE,
                              "settings.json",
                              "settings.json",
                              "game-services.json",
                              "social-account.json",
                              "social-posts.json"};

// These use ordinary SQL, but leave a table that no longer looks as the game expects: it is gone,
// lacks a column, holds rows twice or never ends, or a trigger empties it after an update.
// 4294967299 is 2^32 + 3 and would pass for index 3 if it were cut to 32 bits.
constexpr const char* HOSTILE_SQL[]{
    "DROP TABLE kovrelandine_map",
    "DELETE FROM kovrelandine_map WHERE pindex % 2",
    "UPDATE kovrelandine_map SET stars = 99, scores = 9223372036854775807",
    "UPDATE kovrelandine_map SET stars = -1, scores = 'many', passed = NULL",
    "INSERT INTO kovrelandine_map VALUES (0, 1, 1, 1), (-5, 1, 1, 1), (27, 1, 1, 1), (4294967299, 1, 3, 1)",
    "ALTER TABLE kovrelandine_map DROP COLUMN stars",
    "ALTER TABLE kovrelandine_map RENAME TO t; CREATE TABLE kovrelandine_map AS SELECT * FROM t UNION ALL SELECT * "
    "FROM t",
    "DROP TABLE kovrelandine_map; CREATE VIEW kovrelandine_map(pindex, scores, stars, passed) AS "
    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT i, i, i, i FROM n",
    "CREATE TRIGGER eraser AFTER UPDATE ON kovrelandine_map BEGIN DELETE FROM kovrelandine_map; END",
    "CREATE UNIQUE INDEX narrow ON kovrelandine_map(scores)",
    "PRAGMA journal_mode = WAL",
};

// Pieces of JSON text, so strings bring their own quotes. Among them are numbers beyond the usual
// ranges, wrong types, and texts that are awkward as a date, a format, a path or UTF-8.
constexpr const char* HOSTILE_VALUES[]{"-1",
                                       "2147483647",
                                       "-2147483648",
                                       "1e308",
                                       "1e-99999999999",
                                       "0.000000000000000000001e-2147483639",
                                       "99999999999999999999999",
                                       "null",
                                       "[]",
                                       "true",
                                       R"("")",
                                       R"("9223372036854775807")",
                                       R"("-9223372036854775808")",
                                       R"("99999999999/1/1990")",
                                       R"("%s%n%s")",
                                       R"("../../x")",
                                       R"("\ud800")",
                                       "\"\xFF\xF0\""};

// Runs all statements in sql and tells whether they succeeded. A given firstValue should be empty:
// it receives the first column of the first row, and once it is filled later rows are ignored.
bool runSql(const fs::path& file, const char* sql, std::string* firstValue = nullptr) {
    sqlite3* database = nullptr;
    sqlite3_open(file.c_str(), &database);
    // Captures nothing, so it can be passed as a C function pointer; the string travels through
    // the void pointer.
    const auto keepFirst = [](void* text, int, char** values, char**) {
        if (auto* first = static_cast<std::string*>(text); first != nullptr && first->empty()) {
            *first = values[0];
        }
        return SQLITE_OK;
    };
    const bool done = sqlite3_exec(database, sql, keepFirst, firstValue, nullptr) == SQLITE_OK;
    sqlite3_close(database);
    return done;
}

/// A player who has been everywhere, so that every file exists.
void makeOriginal(const std::string& folder) {
    // No step can be left out lightly: damage() reads its file with value(), which throws if a
    // file of FILES was never written.
    GameDriver game({.checkpoint = 6, .dataFolder = folder});
    game.goToBoard();
    game.tap(Defines::id.homeHeartContainer);
    game.logIn("Ada");
    game.tap(Defines::id.smallClose);
    game.tap(Defines::id.homeHeartContainer);
    game.post();
    game.tap(Defines::id.smallClose);
    game.winBoard();
}

std::string withHostileValue(const std::string& json, Dice& dice) {
    // Group 1 is what follows a colon, either a quoted text or all up to a comma or brace. In
    // {"a":5,"b":"x"} these are 5 and "x"; drawing 5 and -1 gives {"a":-1,"b":"x"}.
    const std::regex value(R"(:("[^"]*"|[^,}]+))");
    const std::vector<std::smatch> values(std::sregex_iterator(json.begin(), json.end(), value), {});
    const std::smatch& chosen = dice.oneOf(values);
    // The matches point into json, so the replacement is made in a copy.
    return std::string(json).replace(chosen.position(1), chosen.length(1), dice.oneOf(HOSTILE_VALUES));
}

/// Most of a database page is empty, so damage at random would mostly miss.
std::size_t placeThatMatters(const std::string& bytes, Dice& dice) {
    std::size_t place = 0;
    // A zero byte is drawn again, except about once in 100 times, which also ends the loop for a
    // file of nothing but zeros. The bytes must not be empty.
    do {
        place = dice.below(bytes.size());
    } while (bytes[place] == 0 && !dice.oneIn(100));
    return place;
}

// Of the ten cases 2 cut the file short, 1 fills it with one repeated character, 1 removes it, 3
// put in hostile content and 3 flip bits. Cases that work on the disk directly return at once,
// because writing the old bytes at the end would undo them.
void damage(const fs::path& file, Dice& dice) {
    std::string bytes = engine::readFile(file).value();
    switch (dice.below(10)) {
    case 0:
    case 1:
        bytes.resize(dice.below(bytes.size()));
        break;
    case 2:
        // A long run of [ is nesting deep enough to exhaust the stack of a parser that recurses.
        bytes = std::string(dice.below(200'000), dice.oneOf("[{\"\xFF"));
        break;
    case 3:
        fs::remove(file);
        // A folder in half of the cases, a pipe in a quarter, nothing in the last quarter. Opening
        // a pipe for reading normally blocks until someone writes, so code that opens it unchecked
        // would hang.
        dice.oneIn(2) ? void(fs::create_directory(file)) : dice.oneIn(2) ? void(mkfifo(file.c_str(), S_IRWXU)) : void();
        return;
    case 4:
    case 5:
    case 6:
        if (file.filename() == DATABASE) {
            runSql(file, dice.oneOf(HOSTILE_SQL));
            return;
        }
        bytes = withHostileValue(bytes, dice);
        break;
    default:
        for (int flips = 1 + dice.below(4); flips > 0; --flips) {
            // Flips a single bit. Two flips can hit the same bit and cancel out; the checks accept
            // an unchanged file too.
            bytes[placeThatMatters(bytes, dice)] ^= static_cast<char>(1 << dice.below(8));
        }
    }
    engine::writeFileAtomically(file, bytes);
}

/// Judged without the game's own code.
bool isUnreadable(const fs::path& file, const std::string& bytes) {
    if (file.filename() == DATABASE) {
        // Lies beside the round's folder and not in it, as 12.copy next to 12, so SQLite cannot
        // change the file being judged and the game's folder gains no extra file.
        const fs::path copy = file.parent_path().string() + ".copy";
        engine::writeFileAtomically(copy, bytes);
        std::string verdict;
        // A sound database gives the single row ok. One cut down to no bytes counts as readable,
        // since SQLite takes it for an empty database.
        return !runSql(copy, "PRAGMA integrity_check", &verdict) || verdict != "ok";
    }
    rapidjson::BaseReaderHandler<> ignore;
    rapidjson::StringStream text(bytes.c_str());
    // Parsing without recursion survives the deep nesting that damage() can write. Numbers stay
    // text, so none is rejected for its size.
    return rapidjson::Reader()
        .Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag>(text, ignore)
        .IsError();
}

void playOneCheckpoint(const std::string& folder) {
    GameDriver game({.dataFolder = folder});
    game.waitForHome();
    // Without its account, the automatic login asks for a name, and may be refused with an alert.
    if (GameDriver::find<platform::Dialog>() != nullptr) {
        game.cancelDialog();
    }
    // Popups can lie on top of each other, so closing goes on until none is found.
    while (GameDriver::find<PopupLayer>() != nullptr) {
        game.tap(Defines::id.smallClose);
    }
    game.goToMap();
    // Even a clock that seems to have been set back must give a life within two periods.
    game.wait(User::getInstance()->getTotalLifes() == 0 ? 610 : 0);
    const int index = MapManager::getInstance()->top()->getIndex();
    game.openCheckpoint(index);
    game.winBoard();
    // Read from the file while the game is still running, so the win must be saved at once and not
    // on leaving. If no row is found, stars stays empty and the check fails too.
    std::string stars;
    runSql(fs::path(folder) / DATABASE,
           ("SELECT stars FROM kovrelandine_map WHERE pindex = " + std::to_string(index)).c_str(), &stars);
    require(stars == std::to_string(MAX_STARS), "the win was not saved");
}

} // namespace

void damageTheFiles(const StressRun& run) {
    const fs::path original = run.folder / "original";
    fs::create_directories(original);
    require(childSucceeds(startChild([&] { makeOriginal(original); })), "cannot play the undamaged game");

    // The rounds run in children, so their count goes into memory that they have in common.
    auto& setAside = makeShared<std::atomic<int>>();
    runChildren(run.count, [&](int round) {
        Dice dice(run.seed, round);
        const fs::path folder = run.folder / std::to_string(round);
        const fs::path file = folder / dice.oneOf(FILES);
        fs::copy(original, folder);
        damage(file, dice);
        const std::optional<std::string> bytes = engine::readFile(file);
        // Where nothing could be read, there are no bytes to judge, and the file does not count as
        // unreadable.
        const bool unreadable = bytes && isUnreadable(file, *bytes);

        // Begins after the damage, so the errors in it are those of the game's own run.
        const LogCapture log;
        playOneCheckpoint(folder);

        // Looks at the entry without opening it, so a folder or a pipe that was set aside is found
        // as well.
        const bool givenUp = exists(fs::symlink_status(file.string() + ".damaged"));
        // The bytes may be in the old place or under the new name. A readable file that was not
        // given up need not be kept, since the game may rewrite it.
        const bool kept = engine::readFile(file) == bytes || engine::readFile(file.string() + ".damaged") == bytes;
        require(kept || !(unreadable || givenUp), file.string() + " was not kept as it was");
        // Giving up a file and logging an error must go together: either one alone fails the
        // round.
        require(givenUp != log.errors().empty(),
                file.string() + (givenUp ? " was set aside in silence" : " caused a complaint"));
        setAside += givenUp ? 1 : 0;
    });
    std::cout << run.count << " damaged folders were playable; in " << setAside << " a file was given up, and kept.\n";
}
