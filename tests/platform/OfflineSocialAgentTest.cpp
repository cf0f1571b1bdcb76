/*
 * Drives an agent's login and share dialogs with keys, taps and typed text, then checks the
 * answers and the files left behind. Requests take a callback from record(), which fills two lists
 * in step, so the same index in both belongs to the same answer. Answers come after the call has
 * returned, so tests settle before they read them. Accounts and posts live in the fixture's
 * folder, which lets a second agent stand for a restarted program.
 */
#include "platform/social/OfflineSocialAgent.h"

#include "engine/files/Files.h"
#include "platform/Json.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace platform;
using namespace testing;
using engine::KeyCode;

namespace {

// The quotation marks in the link make sure that it is escaped when written as JSON and comes back
// unchanged.
const Parameters LINK{{"dialog", "shareLink"}, {"caption", "Look!"}, {"link", "https://example.com/\"a\""}};
constexpr const char* POSTED = R"({"completionGesture":"post"})";

struct OfflineSocialAgentTest : DialogTest {
    SocialAgent::Callback record() {
        return [this](int code, const std::string& message) {
            successes.push_back(code == SocialAgent::SUCCESS);
            messages.push_back(message);
        };
    }

    // Does not check that the login worked: a name of blanks leaves the dialog open, and one test
    // relies on that.
    void logInAs(const std::string& name) {
        agent.login(record());
        settle();
        driver.type(name);
        accept();
    }

    // A missing file counts as an empty list, so this can be called before anything was posted.
    std::vector<Parameters> posts() {
        return json::readList(engine::readFile(folder.file(OfflineSocialAgent::POSTS_FILE)).value_or("[]")).value();
    }

    OfflineSocialAgent agent;
    std::vector<bool> successes;
    std::vector<std::string> messages;
};

TEST_F(OfflineSocialAgentTest, LoginNeedsANameOnceAndNoDialogAfterARestart) {
    // A name made only of blanks is refused both by the accept button and by Enter, and no answer
    // is sent.
    logInAs("  ");
    driver.hitKey(KeyCode::Enter);
    settle();
    EXPECT_THAT(shownTexts(), Contains("Nothing leaves this computer."));
    EXPECT_THAT(successes, IsEmpty());

    // The blank at the end is trimmed from the name, while the inner blank and the quotation marks
    // stay.
    driver.type("Zoë \"Z\" ");
    driver.hitKey(KeyCode::Enter);
    settle();
    EXPECT_TRUE(agent.isLoggedIn());
    EXPECT_EQ(agent.getUserFullName(), "Zoë \"Z\"");

    OfflineSocialAgent restarted;
    restarted.login(record());
    EXPECT_THAT(successes, ElementsAre(true)) << "the answer comes later";
    settle();
    EXPECT_THAT(successes, ElementsAre(true, true));
    EXPECT_EQ(restarted.getUserFullName(), agent.getUserFullName());
    EXPECT_EQ(restarted.getUserId(), agent.getUserId());

    restarted.logout();
    EXPECT_FALSE(restarted.isLoggedIn());
    // Logging out must reach the stored account too, or this newly built agent would still find
    // the id.
    EXPECT_EQ(OfflineSocialAgent().getUserId(), "");
}

TEST_F(OfflineSocialAgentTest, DialogIsModalAndOneBackKeyCancelsIt) {
    int heardBelow = 0;
    // The listener claims the touch when it begins, so the scene would also be told of its end if
    // the dialog let that through.
    scene.setTouchListener({.onBegan = [](auto&) { return true; }, .onEnded = [&](auto&) { ++heardBelow; }});
    scene.setKeyListener({.onReleased = [&](KeyCode) { ++heardBelow; }});

    // The finger goes down before the dialog opens and is lifted after it, and even that release
    // must not reach the scene.
    driver.press({5, 5});
    agent.login(record());
    settle();
    driver.release();
    driver.tap(engine::Vec2{5, 5});
    driver.type("Ann");
    EXPECT_THAT(shownTexts(), Contains("Ann")) << "a tap beside the field leaves it the keyboard";
    driver.hitKey(KeyCode::Back);
    // A second step back straight after the first must neither give a second answer nor fall
    // through to the scene.
    goBack();

    EXPECT_EQ(heardBelow, 0);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_THAT(successes, ElementsAre(false));
    EXPECT_FALSE(agent.isLoggedIn());
}

TEST_F(OfflineSocialAgentTest, RequestsWhileADialogIsOpenFailOnceEach) {
    // The first login opens the dialog, and the two requests behind it fail. The first stays
    // unanswered until it is accepted, so its true comes last.
    agent.login(record());
    agent.login(record());
    agent.openDialog(LINK, record());
    settle();
    EXPECT_THAT(successes, ElementsAre(false, false));

    driver.type("Ann");
    accept();
    EXPECT_THAT(successes, ElementsAre(false, false, true));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OfflineSocialAgentTest, OnlyAnAcceptedShareIsPostedAndADoubleTapPostsOnce) {
    agent.openDialog(LINK, record());
    settle();
    EXPECT_THAT(shownTexts(), IsSupersetOf({LINK.at("caption"), LINK.at("link")}));
    driver.tap(dialog()->getCancelButton());
    settle();
    EXPECT_THAT(posts(), IsEmpty());

    agent.openDialog(LINK, record());
    settle();
    driver.tap(dialog()->getAcceptButton());
    // Accepts again before the first tap has settled; still only one post and one answer may
    // result.
    accept();
    EXPECT_THAT(messages, ElementsAre(Ne(POSTED), POSTED));
    // A superset is enough, since a stored post may carry more entries than the request.
    EXPECT_THAT(posts(), ElementsAre(IsSupersetOf(LINK)));
}

TEST_F(OfflineSocialAgentTest, PostThatCannotBeSavedIsNoSuccess) {
    const LogCapture log;
    // With the folder gone the post cannot be written, so the answer must differ from the one for
    // a completed share.
    std::filesystem::remove_all(folder.getPath());
    agent.openDialog(LINK, record());
    settle();
    accept();
    EXPECT_THAT(messages, ElementsAre(Ne(POSTED)));
}

TEST_F(OfflineSocialAgentTest, KeepsOnlyTheLatestPosts) {
    logInAs("Ann");
    // With 102 posts and room for 100, numbers 1 and 2 are dropped, leaving 3 at the front and 102
    // at the back.
    for (int number = 1; number <= 102; ++number) {
        agent.requestGraph("/me/photos", SocialAgent::RequestKind::Write, {{"n", std::to_string(number)}}, record());
    }
    settle();
    ASSERT_EQ(posts().size(), 100U);
    EXPECT_EQ(posts().front().at("n"), "3");
    EXPECT_EQ(posts().back().at("n"), "102");
}

TEST_F(OfflineSocialAgentTest, AccountThatNoLoginCouldHaveMadeIsSetAside) {
    const LogCapture log;
    const std::string path = folder.file(OfflineSocialAgent::ACCOUNT_FILE);
    // In turn: no name at all, an id that would work as a path, a line break inside the name, and
    // a name of 500 characters. Building an agent is enough to reject the account and take its
    // file out of the way.
    for (const Parameters& account : std::vector<Parameters>{{{"id", "1"}},
                                                             {{"id", "../x"}, {"name", "Ann"}},
                                                             {{"id", "1"}, {"name", "A\nnn"}},
                                                             {{"id", "1"}, {"name", std::string(500, 'A')}}}) {
        engine::writeFileAtomically(path, json::write(std::vector{account}));
        EXPECT_EQ(OfflineSocialAgent().getUserId(), "") << json::write(account);
        EXPECT_FALSE(std::filesystem::exists(path));
    }
}

} // namespace
