#include "platform/games/OfflineGameServices.h"

#include "engine/files/Files.h"
#include "platform/BuildSettings.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"

#include <filesystem>

using namespace platform;
using namespace testing;
using gpg::UIStatus;

namespace {

struct OfflineGameServicesTest : DialogTest {
    OfflineGameServicesTest() { restart(); }

    void restart() {
        services.reset();
        services.emplace(nullptr, nullptr);
        services->StartAuthorizationUI();
    }

    std::vector<std::uint64_t> scores() {
        std::vector<std::uint64_t> points;
        for (const PlayerRecords::Score& score : services->getRecords().getScores(LEADERBOARD_ID)) {
            points.push_back(score.points);
        }
        return points;
    }

    gpg::ScreenCallback record() {
        return [this, mainThread = std::this_thread::get_id()](UIStatus status) {
            EXPECT_NE(std::this_thread::get_id(), mainThread);
            statuses.push_back(status);
        };
    }

    void settleAll() {
        services->waitUntilIdle();
        settle();
        services->waitUntilIdle();
    }

    const std::string path = folder.file(OfflineGameServices::RECORDS_FILE);
    std::vector<UIStatus> statuses;
    std::optional<OfflineGameServices> services;
};

TEST_F(OfflineGameServicesTest, KeepsTheBestScoresAndTheAchievementsAcrossARestart) {
    for (const std::uint64_t score : std::initializer_list<std::uint64_t>{30, 10, UINT64_MAX, 20, 50, 5, 40}) {
        services->Leaderboards().SubmitScore(LEADERBOARD_ID, score);
    }
    services->Leaderboards().SubmitScore("another", 45);
    services->Achievements().Unlock("a");
    services->Achievements().Unlock("a");
    restart();
    EXPECT_THAT(scores(), ElementsAre(UINT64_MAX, 50, 40, 30, 20));
    EXPECT_THAT(services->getRecords().getAchievements(), ElementsAre("a"));
}

TEST_F(OfflineGameServicesTest, ScreensShowTheRecordsOneAtATime) {
    services->Leaderboards().SubmitScore(LEADERBOARD_ID, 1234567);
    services->Achievements().Unlock(ACHIEVEMENT_POINT_5_ID);
    services->Leaderboards().ShowUI(LEADERBOARD_ID, record());
    services->Achievements().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Leaderboard", "1,234,567", "1 of 6 achievements"}));
    EXPECT_THAT(statuses, ElementsAre(UIStatus::Busy));

    goBack();
    services->Achievements().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), IsSupersetOf({"Achievements", "1 of 6 achievements"}));
    EXPECT_THAT(statuses, ElementsAre(UIStatus::Busy, UIStatus::Shown));

    services.reset();
    goBack();
    EXPECT_EQ(dialog(), nullptr) << "a screen may outlive the services";
}

TEST_F(OfflineGameServicesTest, DamagedFileIsKeptAndANewOneStarted) {
    const LogCapture log;
    for (const std::string& damaged : std::vector<std::string>{
             "", R"([{"achievement":"a"},{"achie)", R"({"achievement":"a"})", "[7]", "[{\"achievement\":\"\xFF\"}]",
             std::string("[]\0junk", 7), std::string(500'000, '['), "[0.00000000000000000001e-2147483639]",
             R"([{"leaderboard":"x","points":"-1","time":"0"}])",
             R"([{"leaderboard":"x","points":"99999999999999999999","time":"0"}])"}) {
        SCOPED_TRACE(damaged.substr(0, 60));
        services.reset();
        engine::writeFileAtomically(path, damaged);
        restart();
        services->Achievements().Unlock("new");
        restart();
        EXPECT_THAT(services->getRecords().getAchievements(), ElementsAre("new"));
        EXPECT_EQ(engine::readFile(path + ".damaged"), damaged);
        std::filesystem::remove(path + ".damaged");
    }
}

TEST_F(OfflineGameServicesTest, ScoreFromNoPossibleDayIsStillShown) {
    services.reset();
    engine::writeFileAtomically(path, std::string(R"([{"points":"7","time":"9223372036854775807","leaderboard":")") +
                                          LEADERBOARD_ID + "\"}]");
    restart();
    services->Leaderboards().ShowAllUI(record());
    settleAll();
    EXPECT_THAT(shownTexts(), Contains("7"));
}

} // namespace
