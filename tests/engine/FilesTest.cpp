/*
 * Tests the key-value store against real files in a temporary folder, then the search for
 * resources and the string conversions. The store tests open a second store on the same path to
 * see what is really on disk, not what the first one remembers. Damage and failed writes must show
 * up in the captured log, and must cost no more than the values concerned.
 */
#include "engine/files/Files.h"

#include "engine/base/Strings.h"
#include "engine/files/FileSystem.h"
#include "engine/files/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <limits>

using namespace engine;
using namespace std::string_literals;

namespace {

struct FilesTest : testing::Test {
    TemporaryDataFolder folder;
    LogCapture log;
    std::string path = folder.file("store.json");
};

} // namespace

TEST_F(FilesTest, EachWriteIsOnDiskAtOnceAndKeepsItsType) {
    // A quote, a line break, a zero byte and a byte that is no valid UTF-8 must all survive the
    // JSON. The `s` suffix keeps the literal from ending at the zero byte.
    const std::string awkward = "\"é\n\0\xFF"s;
    KeyValueStore store(path);
    store.setString("text", awkward);
    store.setInt("int", -7);
    store.setFloat("float", 0.1F);
    store.setDouble("whole", 2);
    store.setBool("bool", true);

    // The first store is still open here, so nothing can have been saved by its destructor.
    const KeyValueStore reread(path);
    EXPECT_EQ(reread.getString("text", ""), awkward);
    EXPECT_EQ(reread.getInt("int", 0), -7);
    EXPECT_EQ(reread.getFloat("float", 0), 0.1F);
    EXPECT_EQ(reread.getDouble("whole", 0), 2);
    EXPECT_TRUE(reread.getBool("bool", false));
    // A value of another type counts as missing and yields the default.
    EXPECT_EQ(reread.getInt("text", 5), 5);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(FilesTest, EveryDamagedStoreIsKeptAndReported) {
    // In turn: an empty file, an object cut short, JSON that is no object, nesting that would
    // exhaust the stack of a parser recursing at each bracket, and a number too large for a
    // double.
    const std::vector<std::string> damaged{"", R"({"lifes": 3)", "[1]", std::string(1'000'000, '['),
                                           R"({"a":1e999999999999})"};
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        writeFileAtomically(path, damaged[i]);
        KeyValueStore store(path);
        EXPECT_EQ(store.getInt("lifes", 5), 5);
        store.setInt("lifes", 4);
        EXPECT_EQ(KeyValueStore(path).getInt("lifes", 5), 4);
        // The copies are called ".damaged", ".damaged-2", ".damaged-3" and so on, so a later one
        // never overwrites an earlier one.
        EXPECT_EQ(readFile(path + ".damaged" + (i == 0 ? "" : format("-%zu", i + 1))), damaged[i]);
        EXPECT_EQ(log.errors().size(), i + 1);
    }
}

TEST_F(FilesTest, ValueThatCannotBeUsedCostsOnlyItself) {
    // The exponent of "tiny" is 9 above the smallest 32-bit integer, so adding the number's many
    // decimal places to it would overflow an int. "b" exists only inside "nested" and must not be
    // found at the top level.
    writeFileAtomically(
        path,
        R"({"tiny": 0.000000000000000000001e-2147483639, "nested": {"a": [1], "b": 2}, "c": -2.5e3, "d": -Infinity, "lifes": 3})");
    const KeyValueStore store(path);
    EXPECT_EQ(store.getDouble("tiny", 7), 7);
    EXPECT_EQ(store.getInt("b", 7), 7);
    EXPECT_EQ(store.getDouble("c", 0), -2500);
    EXPECT_LT(store.getDouble("d", 0), -1e308);
    EXPECT_EQ(store.getInt("lifes", 5), 3);
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFileAndIsMadeUpForLater) {
    KeyValueStore store(path);
    store.setInt("a", 1);
    // A folder that is not empty blocks the name under which the new content is written first,
    // which makes the save fail while the old file stays whole.
    std::filesystem::create_directories(path + ".new/in-the-way");
    store.setInt("a", 2);
    EXPECT_EQ(KeyValueStore(path).getInt("a", 0), 1);
    EXPECT_THAT(log.errors(), testing::ElementsAre(testing::HasSubstr("cannot save")));

    std::filesystem::remove_all(path + ".new");
    // The value equals that of the failed call, so a store that skipped unchanged values would
    // never bring the file up to date.
    store.setInt("a", 2);
    EXPECT_EQ(KeyValueStore(path).getInt("a", 0), 2);
}

TEST_F(FilesTest, SearchPathsAreTriedInOrderAndThenTheRoot) {
    for (const char* name : {"first/both", "second/both", "second/late", "root"}) {
        std::filesystem::create_directories(std::filesystem::path(folder.file(name)).parent_path());
        writeFileAtomically(folder.file(name), "");
    }
    FileSystem& files = FileSystem::get();
    files.setResourceRoot(folder.getPath());
    files.setSearchPaths({"first", "second"});
    EXPECT_EQ(files.findFile("both"), folder.file("first/both"));
    EXPECT_EQ(files.findFile("late"), folder.file("second/late"));
    EXPECT_EQ(files.findFile("root"), folder.file("root"));
    EXPECT_TRUE(files.exists(folder.file("root")));
    // A folder is not a file, even when its name can be found under the root.
    EXPECT_FALSE(files.exists("first"));
}

TEST(StringsTest, ConversionsReplaceWhatIsInvalid) {
    EXPECT_EQ(toUtf8(toUtf16("aé😀")), "aé😀");
    // The literal is split because "\xFFb" would be read as one longer hex escape. The cut-off
    // start of a four-byte character becomes a single replacement character.
    EXPECT_EQ(toUtf16("a\xFF"
                      "b\xF0\x9F"),
              u"a\uFFFDb\uFFFD");
    // Both halves of a surrogate pair are here, but with a letter between them, so each is invalid
    // by itself.
    EXPECT_EQ(toUtf8(std::u16string{0xD83D, u'a', 0xDE00}), "\uFFFDa\uFFFD");
    EXPECT_EQ(toUtf8(std::u32string{0x110000}), "\uFFFD");
    EXPECT_EQ(percentEncode("../a b?é"), "..%2Fa%20b%3F%C3%A9");
}

TEST(StringsTest, ThousandsAreSeparatedByCommas) {
    EXPECT_EQ(withThousandsSeparators(0), "0");
    EXPECT_EQ(withThousandsSeparators(999), "999");
    EXPECT_EQ(withThousandsSeparators(1000), "1,000");
    EXPECT_EQ(withThousandsSeparators(-999), "-999");
    EXPECT_EQ(withThousandsSeparators(-100000), "-100,000");
    // The smallest value has no positive counterpart in its type, so simply negating it would
    // overflow.
    EXPECT_EQ(withThousandsSeparators(std::numeric_limits<long long>::min()), "-9,223,372,036,854,775,808");
    EXPECT_EQ(withThousandsSeparators(std::numeric_limits<std::uint64_t>::max()), "18,446,744,073,709,551,615");
}
