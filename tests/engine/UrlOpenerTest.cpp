/*
 * Runs the opener against a shell script that stands in for the desktop's own program. PATH names
 * just a temporary folder, so a test decides whether the program exists and what it does. Failures
 * are read from the captured log.
 */
#include "engine/net/UrlOpener.h"

#include "engine/files/Files.h"
#include "support/LogCapture.h"
#include "support/LoopbackServer.h"
#include "support/TemporaryDataFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The only `xdg-open` that can be found is the one that the test writes.
struct UrlOpenerTest : testing::Test {
    UrlOpenerTest() { setenv("PATH", folder.getPath().c_str(), 1); }
    ~UrlOpenerTest() override { setenv("PATH", path.c_str(), 1); }

    void installOpener(const std::string& script) const {
        writeFileAtomically(folder.file("xdg-open"), "#!/bin/sh\n" + script);
        std::filesystem::permissions(folder.file("xdg-open"), std::filesystem::perms::owner_all);
    }

    // Tells whether a child is left, running or zombie: waitid() fails when there is none. WNOHANG
    // returns at once, and WNOWAIT leaves an ended child for the opener to collect.
    static bool hasChildren() {
        siginfo_t child{};
        return waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) == 0;
    }

    // Declared first, so that it holds the old PATH before the constructor replaces it.
    const std::string path = getenv("PATH");
    TemporaryDataFolder folder;
    LogCapture log;
};

TEST_F(UrlOpenerTest, PassesTheAddressUntouchedWithoutWaitingAndLeavesNoZombie) {
    // The script spins until the `.go` file appears, so open() can return before that only if it
    // does not wait.
    installOpener(R"(until [ -e "$0.go" ]; do :; done; printf %s "$#:$1" > "$0.arguments")");
    const std::string url = "https://example.com/?a=1&b=$(exit) 'c';";

    ASSERT_TRUE(UrlOpener::open(url));
    EXPECT_TRUE(hasChildren());
    writeFileAtomically(folder.file("xdg-open.go"), "");

    EXPECT_TRUE(LoopbackServer::runTasksUntil([] { return !hasChildren(); }));
    EXPECT_EQ(readFile(folder.file("xdg-open.arguments")), "1:" + url);
    EXPECT_THAT(log.errors(), testing::IsEmpty());
}

TEST_F(UrlOpenerTest, TellsThePlayerWhatItCannotOpen) {
    EXPECT_FALSE(UrlOpener::open("https://example.com/first"));
    installOpener("exit 3");
    EXPECT_FALSE(UrlOpener::open("/bin/sh"));
    UrlOpener::open("https://example.com/second");

    // The exit status 3 comes to light after open() has returned, so the third error needs the
    // task loop.
    LoopbackServer::runTasksUntil([&] { return log.errors().size() == 3; });
    EXPECT_THAT(log.errors(),
                ElementsAre(HasSubstr("/first: xdg-open (from xdg-utils) did not start"),
                            HasSubstr("no web or mail address"), HasSubstr("/second: xdg-open found no")));
}

} // namespace
