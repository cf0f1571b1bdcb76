/*
 * Drives the one FacebookHelper against social agents and compares what its listeners hear, what
 * is logged and which dialogs open. The listeners write into one list in the fixture, so a single
 * ElementsAre checks both the words and their order. An agent is put in place with
 * SocialAgent::install before the helper call that should meet it. BareAgent keeps the callback,
 * so that a test can answer in place of the user, while tests that need a real dialog work it
 * through settle, accept and goBack.
 */
#include "services/FacebookHelper.h"

#include "platform/social/OfflineSocialAgent.h"
#include "storage/DBHelper.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace testing;
using platform::Parameters;
using platform::SocialAgent;

namespace {

/// Notes what it hears, and its own end, in a shared list.
struct Listener : FacebookListener {
    Listener(std::string name, std::vector<std::string>& heard) : name(std::move(name)), heard(heard) {}
    // The destructor writes to the list too, so the list must outlive every listener that refers
    // to it.
    ~Listener() override { note("deleted"); }

    // The helper is asked in the middle of the callback: "first login" shows that the flag was
    // still unset while the listeners were told.
    void onLoginSuccess() override { note(FacebookHelper::getInstance()->isLoggedPersist() ? "login" : "first login"); }
    void onLoginFailed() override { note("no login"); }
    void onSharingSuccess() override { note("shared"); }
    void onSharingFailed() override { note("not shared"); }
    void note(const std::string& what) { heard.push_back(name + what); }

    std::string name;
    std::vector<std::string>& heard;
};

/// Can present no dialog, and leaves the answer to the test.
struct BareAgent : platform::OfflineSocialAgent {
    bool canPresentDialog(const Parameters& /*parameters*/) const override { return false; }
    void openDialog(const Parameters& parameters, Callback callback) override {
        opened = parameters;
        // Kept instead of being called, so that a test can give several answers to one dialog.
        answer = std::move(callback);
    }

    Parameters opened;
    Callback answer;
};

struct FacebookHelperTest : DialogTest {
    FacebookHelperTest() { helper.addListener(&listener); }

    static BareAgent& installBareAgent() {
        SocialAgent::install(std::make_unique<BareAgent>());
        // The cast holds because the agent installed in the line before is a BareAgent.
        return static_cast<BareAgent&>(SocialAgent::get());
    }

    void enterName() {
        settle();
        driver.type("Ann");
        accept();
    }

    LogCapture log;
    FacebookHelper& helper = *FacebookHelper::getInstance();
    std::vector<std::string> heard;
    // Declared after heard, hence destroyed before it, while the last "deleted" can still be
    // noted.
    Listener listener{"", heard};
};

// A login broken off with goBack is heard as "no login" and leaves the flag unset. The next one
// stores the flag, but only after the listeners were told. A login while logged in returns false
// and adds nothing to the list.
TEST_F(FacebookHelperTest, OnlyTheListenersOfTheFirstLoginSeeTheFlagUnset) {
    EXPECT_TRUE(helper.login());
    settle();
    goBack();
    EXPECT_FALSE(helper.isLoggedPersist());

    helper.login();
    enterName();
    EXPECT_TRUE(DBHelper::getBool("facebook-logged", false));
    EXPECT_FALSE(helper.login());
    const std::string userId = helper.getUserId();
    EXPECT_NE(userId, "");

    // A new agent knows no user until a login, which needs no name this time and yields the same
    // id. It is heard as "login", although setLoggedPersist(false) came just before.
    SocialAgent::install(std::make_unique<platform::OfflineSocialAgent>());
    EXPECT_EQ(helper.getUserId(), "");
    helper.setLoggedPersist(false);
    helper.login();
    settle();
    EXPECT_EQ(helper.getUserId(), userId);
    EXPECT_THAT(heard, ElementsAre("no login", "first login", "login"));
}

TEST_F(FacebookHelperTest, ShareFallsBackToTheFeedDialogAndSucceedsOnlyOnAPost) {
    BareAgent& agent = installBareAgent();
    helper.shareSimpleTextLink("https://example.com/x");
    EXPECT_EQ(agent.opened, (Parameters{{"dialog", "feedDialog"},
                                        {"name", "Tamsel web site"},
                                        {"caption", "Challenge Your Brain!"},
                                        {"description", "Kovrelandine Game"},
                                        {"link", "https://example.com/x"}}));

    // Exchanging the list for an empty one in each round shows that every message gives exactly
    // one answer. The gesture must be the text post, in an object with nothing after it: "Post",
    // true and trailing words all fail.
    for (const char* message : {"", "post", "{}", R"(["post"])", R"({"completionGesture":"Post"})",
                                R"({"completionGesture":true})", R"({"completionGesture":"post"} and more)"}) {
        agent.answer(SocialAgent::SUCCESS, message);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("not shared")) << message;
    }
    // Neither the 7 as result code nor the extra member in front keeps a post from counting.
    agent.answer(7, R"({"id": 5, "completionGesture": "post"})");
    EXPECT_THAT(heard, ElementsAre("shared"));
}

TEST_F(FacebookHelperTest, RemovingAListenerTakesItsFirstEntryAndDeletesNoOther) {
    auto* owned = new Listener("owned ", heard);
    Listener last("last ", heard);
    Listener stranger("stranger ", heard);
    // With the entry from the fixture's constructor, the list is listener, owned, last, listener
    // after this loop.
    for (Listener* added : {owned, &last, &listener}) {
        helper.addListener(added);
    }
    // Takes out the first entry and leaves owned, last, listener. Had the last entry gone instead,
    // "shared" would be heard before "last shared".
    helper.removeListener(&listener, false);
    helper.removeListener(owned, true);
    // The stranger was never added, so it must not be deleted even with true: it lives on the
    // stack.
    helper.removeListener(&stranger, true);
    helper.notifyShareSuccessToListeners();
    EXPECT_THAT(heard, ElementsAre("owned deleted", "last shared", "shared"));
}

TEST_F(FacebookHelperTest, EveryFurtherOperationIsAnsweredOnceAndOnlyTheLoginIsHeard) {
    helper.loginWithPermissions();
    enterName();
    // Unlike login, loginWithPermissions leaves the flag unset even after its listeners have heard
    // of it.
    EXPECT_FALSE(helper.isLoggedPersist());

    // Each name is part of the start of a log line, with the separator that the helper writes
    // there; a JSON object has to follow it.
    const std::vector<std::pair<std::string, std::function<void()>>> operations{
        {"getPermissions: ", [&] { helper.getPermissions(); }},
        {"requestAPI::", [&] { helper.requestAPI(); }},
        {"shareOpenGraph::", [&] { helper.shareOpenGraph(); }},
        {"messageOpenGraph::", [&] { helper.messageOpenGraph(); }},
        {"messageLink::", [&] { helper.messageLink(); }},
        {"shareSimpleLink::", [&] { helper.shareSimpleLink("x"); }},
        {"shareSimplePictureLink::", [&] { helper.shareSimplePictureLink(""); }},
        {"shareSimpleMediaLink::", [&] { helper.shareSimpleMediaLink(""); }},
        {"shareSimpleInvitesRequest::", [&] { helper.shareSimpleInvitesRequest("", ""); }},
        {"shareSimpleTie::", [&] { helper.shareSimpleTie(); }},
        {"shareSimpleSLOF::", [&] { helper.shareSimpleSLOF(); }},
        {"shareSimpleSRE::", [&] { helper.shareSimpleSRE(); }},
        {"shareSimpleTBG::", [&] { helper.shareSimpleTBG(); }}};
    for (const auto& [name, operation] : operations) {
        operation();
        settle();
        // Operations without a dialog have their answer after settle; the others get it here.
        if (dialog() != nullptr) {
            accept();
        }
        EXPECT_THAT(log.lines(), Contains(StartsWith("FacebookHelper::" + name + "{\"")).Times(1)) << name;
    }
    EXPECT_THAT(log.lines(), Each(Not(HasSubstr("error"))));
    EXPECT_THAT(heard, ElementsAre("first login"));
}

TEST_F(FacebookHelperTest, PhotoDialogOpensTwoSecondsAfterTheScreenshotEvenInAnotherScene) {
    for (const auto& [operation, file] : {std::pair(&FacebookHelper::sharePhoto, "facebookshare.jpg"),
                                          std::pair(&FacebookHelper::messagePhoto, "facebookmessage.jpg")}) {
        std::invoke(operation, helper);
        EXPECT_TRUE(std::filesystem::exists(folder.file(file)));
        // Replacing the scene shows that the delay does not hang on the scene that was running
        // when the screenshot was taken.
        engine::Director::get().runScene(engine::Scene::create());
        // A tenth of a second short of the two seconds nothing may be open; settle covers the
        // rest.
        driver.wait(1.9);
        EXPECT_EQ(dialog(), nullptr);
        settle();
        EXPECT_THAT(shownTexts(), Contains(file));
        goBack();
    }
    engine::FileSystem::get().setWritablePath("");
    EXPECT_EQ(helper.screenshot("nowhere.jpg"), "");
}

TEST_F(FacebookHelperTest, DialogThatCannotBePresentedIsOnlyLogged) {
    const BareAgent& agent = installBareAgent();
    // There is no second way here as there is for sharing a text link: openDialog is not called,
    // so opened stays empty.
    helper.messageLink();
    EXPECT_THAT(agent.opened, IsEmpty());
    EXPECT_THAT(log.lines(), ElementsAre("FacebookHelper::messageLink::Can't open dialog for message_link"));
}

} // namespace
