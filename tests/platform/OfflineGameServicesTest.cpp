/*
 * Exercises game services that keep their records in a local file: scores and achievements across
 * a rebuild, the screens that show them, damaged files, and signing in and out. The fixture holds
 * the services in an optional, so a test can destroy them and build new ones over the same file.
 * Authorization results gather in one list under a mutex, and the answers of screens in another.
 * Work passes between a worker and the main thread, so tests settle before they look at dialogs or
 * lists.
 */
#include "platform/games/OfflineGameServices.h"

#include "engine/files/Files.h"
#include "platform/BuildSettings.h"
#include "platform/games/RecordsDialog.h"
#include "platform/games/SignInDialog.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <mutex>

using namespace platform;
using namespace testing;
using gpg::UIStatus;
using Request = platform::PlayerRequest;

namespace {

struct OfflineGameServicesTest : DialogTest {
    OfflineGameServicesTest() { restart(); }

    // Stands for closing and reopening the program: the old services are gone before the new ones
    // are built over the same file. Results gathered so far stay in the list, so a test can see
    // answers from both sides of a restart.
    void restart() {
        services.reset();
        services.emplace(nullptr, [this](gpg::AuthOperation operation, gpg::AuthStatus status) {
            const std::scoped_lock lock(mutex);
            results.emplace_back(operation, gpg::IsSuccess(status));
        });
        services->StartAuthorizationUI();
    }

    // Takes the results out and leaves the list empty, so a call reports only what came since the
    // one before.
    std::vector<std::pair<gpg::AuthOperation, bool>> authResults() {
        settleAll();
        const std::scoped_lock lock(mutex);
        return std::exchange(results, {});
    }

    std::vector<std::uint64_t> scores() {
        std::vector<std::uint64_t> points;
        for (const PlayerRecords::Score& score : services->getRecords().getScores(LEADERBOARD_ID)) {
            points.push_back(score.points);
        }
        return points;
    }

    // The thread id is captured when record() is called, on the test's own thread, and the answer
    // is expected on a different one. The list has no lock, so read it only after settleAll().
    gpg::ScreenCallback record() {
        return [this, mainThread = std::this_thread::get_id()](UIStatus status) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            statuses.push_back(status);
        };
    }

    // The second wait covers work that settling the main thread hands back to the worker.
    void settleAll() {
        services->waitUntilIdle();
        settle();
        services->waitUntilIdle();
    }

    const std::string path = folder.file(OfflineGameServices::RECORDS_FILE);
    std::mutex mutex;
    std::vector<std::pair<gpg::AuthOperation, bool>> results;
    std::vector<UIStatus> statuses;
    // Declared last, so it is destroyed first, while the mutex and the list that its callback uses
    // still exist.
    std::optional<OfflineGameServices> services;
};

TEST_F(OfflineGameServicesTest, KeepsTheBestScoresAndTheAchievementsAcrossARestart) {
    // Seven scores go in and the best five come out in falling order, so 10 and 5 are dropped.
    // UINT64_MAX shows that the whole unsigned range survives the file.
    for (const std::uint64_t score : std::initializer_list<std::uint64_t>{30, 10, UINT64_MAX, 20, 50, 5, 40}) {
        services->Leaderboards().SubmitScore(LEADERBOARD_ID, score);
    }
    // If the leaderboards were mixed, this 45 would turn up between 50 and 40.
    services->Leaderboards().SubmitScore("another", 45);
    services->Achievements().Unlock("a");
    // A second unlock of the same achievement must not list it twice.
    services->Achievements().Unlock("a");
    restart();
    EXPECT_THAT(scores(), ElementsAre(UINT64_MAX, 50, 40, 30, 20));
    EXPECT_THAT(services->getRecords().getAchievements(), ElementsAre("a"));
}

TEST_F(OfflineGameServicesTest, ScreensShowTheRecordsOneAtATime) {
    services->Leaderboards().SubmitScore(LEADERBOARD_ID, 1234567);
    services->Achievements().Unlock(ACHIEVEMENT_POINT_5_ID);
    services->Leaderboards().ShowUI(LEADERBOARD_ID, record());
    // Asked for while the first screen is still on its way, so this request gets Busy at once and
    // the leaderboard is what appears.
    services->Achievements().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Leaderboard", "1,234,567", "1 of 6 achievements"}));
    // The leaderboard has not answered yet; its Shown comes only after it is closed below.
    EXPECT_THAT(statuses, ElementsAre(UIStatus::Busy));

    goBack();
    services->Achievements().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Achievements", "1 of 6 achievements"}));
    EXPECT_THAT(statuses, ElementsAre(UIStatus::Busy, UIStatus::Shown));

    // The achievements screen is still open here, and closing it must work with its services
    // already destroyed.
    services.reset();
    goBack();
    EXPECT_EQ(dialog(), nullptr) << "a screen may outlive the services";
}

TEST_F(OfflineGameServicesTest, DamagedFileIsKeptAndANewOneStarted) {
    const LogCapture log;
    // The cases include a list cut off midway, an object where a list belongs, a number where a
    // record belongs, a byte that is not UTF-8, extreme nesting, and points that are negative or
    // beyond 64 bits. The explicit length 7 keeps the zero byte and the text behind it in the
    // string.
    for (const std::string& damaged : std::vector<std::string>{
             "", R"([{"achievement":"a"},{"achie)", R"({"achievement":"a"})", "[7]", "[{\"achievement\":\"\xFF\"}]",
             std::string("[]\0junk", 7), std::string(500'000, '['), "[0.00000000000000000001e-2147483639]",
             R"([{"leaderboard":"x","points":"-1","time":"0"}])",
             R"([{"leaderboard":"x","points":"99999999999999999999","time":"0"}])"}) {
        // Cut to 60 characters because one of the cases is 500,000 long.
        SCOPED_TRACE(damaged.substr(0, 60));
        // The services go before the file is replaced, so no live instance can write over the
        // damaged text.
        services.reset();
        engine::writeFileAtomically(path, damaged);
        restart();
        // Unlocking and restarting once more proves that the new file can be written and read. The
        // "a" from the cut-off list must not be salvaged into it.
        services->Achievements().Unlock("new");
        restart();
        EXPECT_THAT(services->getRecords().getAchievements(), ElementsAre("new"));
        EXPECT_EQ(engine::readFile(path + ".damaged"), damaged);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(OfflineGameServicesTest, ScoreFromNoPossibleDayIsStillShown) {
    services.reset();
    // The time is the largest signed 64-bit number: it can be read as a number, but no calendar
    // day fits it. The row must still appear with its points.
    engine::writeFileAtomically(path, std::string(R"([{"points":"7","time":"9223372036854775807","leaderboard":")") +
                                          LEADERBOARD_ID + "\"}]");
    restart();
    services->Leaderboards().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), Contains("7"));
}

constexpr std::pair SIGNED_IN{gpg::AuthOperation::SignIn, true};
constexpr std::pair NOT_SIGNED_IN{gpg::AuthOperation::SignIn, false};
// A sign-out arrives with a status that does not count as success, hence false.
constexpr std::pair SIGNED_OUT{gpg::AuthOperation::SignOut, false};

TEST_F(OfflineGameServicesTest, AfterASignOutEverySignInAsksAndNothingIsKeptMeanwhile) {
    EXPECT_THAT(authResults(), ElementsAre(SIGNED_IN)) << "a player who never signed out is not asked";
    EXPECT_EQ(dialog(), nullptr);
    services->SignOut();
    EXPECT_FALSE(services->IsAuthorized());
    // Both calls are made while signed out, and the checks after the restart expect neither to
    // have left a record.
    services->Achievements().Unlock("a");
    services->Leaderboards().SubmitScore(LEADERBOARD_ID, 10);

    restart();
    settleAll();
    ASSERT_NE(dynamic_cast<SignInDialog*>(dialog()), nullptr);
    // The restart has already asked, so this second request must join the open question instead of
    // adding another.
    services->StartAuthorizationUI();
    settleAll();
    EXPECT_THAT(EngineDriver::findAll<SignInDialog>(), SizeIs(1)) << "one question at a time";
    goBack();
    // SIGNED_OUT was reported before the restart and is still in the list. The two requests since
    // then share one refusal.
    EXPECT_THAT(authResults(), ElementsAre(SIGNED_OUT, NOT_SIGNED_IN));
    EXPECT_FALSE(services->IsAuthorized());
    EXPECT_THAT(services->getRecords().getAchievements(), IsEmpty());
    EXPECT_THAT(scores(), IsEmpty());

    services->StartAuthorizationUI();
    settleAll();
    accept();
    EXPECT_THAT(authResults(), ElementsAre(SIGNED_IN));
    EXPECT_TRUE(services->IsAuthorized());

    restart();
    EXPECT_TRUE(services->IsAuthorized()) << "the sign-in holds across a restart";
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(OfflineGameServicesTest, ButtonsOfTheRecordsScreenAskForTheOtherScreenAndForSigningOutAndIn) {
    std::vector<Request> requests;
    // Only SignOut is acted on. The other requests are just noted, and the test opens the next
    // screen itself.
    OfflineGameServices::setRequestHandler([&](Request request) {
        requests.push_back(request);
        if (request == Request::SignOut) {
            services->SignOut();
        }
    });
    // Looks the button up afresh each time, since screens come and go. Null means either that no
    // records screen is open or that it lacks this button.
    const auto button = [](Request request) {
        auto* records = dynamic_cast<RecordsDialog*>(dialog());
        return records != nullptr ? records->getRequestButton(request) : nullptr;
    };
    const auto press = [&](Request request) {
        ASSERT_NE(button(request), nullptr);
        driver.tap(button(request));
        // The screen closes, and the next one may come by way of the worker.
        settleAll();
        settleAll();
    };

    services->Leaderboards().ShowUI(LEADERBOARD_ID, record());
    settleAll();
    press(Request::ShowAchievements);
    services->Achievements().ShowAllUI(record());
    settleAll();
    press(Request::ShowLeaderboards);
    EXPECT_THAT(statuses, ElementsAre(UIStatus::Shown, UIStatus::Shown));

    services->Achievements().ShowAllUI(record());
    settleAll();
    press(Request::SignOut);
    EXPECT_THAT(shownTexts(), Contains("Signed out: nothing new is kept")) << "the screen goes on, signed out";
    ASSERT_NE(button(Request::ShowLeaderboards), nullptr);
    EXPECT_FALSE(button(Request::ShowLeaderboards)->isEnabled());
    press(Request::SignIn);
    EXPECT_THAT(requests,
                ElementsAre(Request::ShowAchievements, Request::ShowLeaderboards, Request::SignOut, Request::SignIn));
    // The handler merely noted the SignIn request, so the screen has closed and no question has
    // followed.
    EXPECT_EQ(dialog(), nullptr);

    // The handler is set on the class, not on one instance, and refers to locals of this test, so
    // it must be removed before they go.
    OfflineGameServices::setRequestHandler({});
    services->StartAuthorizationUI();
    settleAll();
    accept();
    settleAll();
    services->Achievements().ShowAllUI(record());
    settleAll();
    ASSERT_NE(dynamic_cast<RecordsDialog*>(dialog()), nullptr);
    EXPECT_EQ(button(Request::SignOut), nullptr) << "without anyone to hear them, there are no buttons";
}

} // namespace
