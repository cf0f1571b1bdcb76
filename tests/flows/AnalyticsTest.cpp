/*
 * Plays through the home screen, the map and a snow board with the Java side loaded, then reads
 * the analytics log that this leaves. The same tour of the shared buttons runs on each screen, so
 * these reports differ in the screen's name. The log lines are reduced to name and value before
 * they are compared.
 */
#include "desktop/JavaSide.h"
#include "engine/files/FileSystem.h"
#include "platform/jni/JniHelper.h"
#include "support/GameTest.h"

#include <fstream>
#include <regex>

namespace {

/// The game with its Java side, whose log tells what was reported.
struct Analytics : GameTestWith<14, 3> {
    // JniHelper gets the virtual machine of the java member, which is already constructed when
    // this body runs.
    Analytics() {
        JavaVM* vm = nullptr;
        java.getEnv()->GetJavaVM(&vm);
        platform::JniHelper::setJavaVM(vm);
    }

    /// Uses every button of the display that the screens share.
    void useTheDisplay() {
        // The order matters: a pop-out must be open before its buttons can be tapped, and a popup
        // closed before the next tap. homeDown comes twice, once to close the settings and once to
        // close the info.
        for (const std::string& picture :
             {id.homeSettings, id.homeMusic, id.homeSound, id.homeDown, id.homeInfo, id.homeDown, id.homeSettings,
              id.homeSetting, id.settingClose, id.homeInfo, id.homeHiddenStory, id.storyClose, id.homeInfo,
              id.homeProfile, id.profileClose, id.homeInfo, id.homeLeaderBoard}) {
            tap(picture);
        }
        cancelDialog();
        tap(id.homeHeartContainer);
        cancelDialog();
        tap(id.smallClose);
    }

    /// The screen views and the button events, the latter with their values.
    std::vector<std::string> reports() const {
        // Both alternatives are cut from an event's line, which leaves its name, a tab and its
        // value, such as "Home Play Click", tab, "3". Only the first is tied to the start of the
        // line.
        const std::regex frame(R"(^\d+\t(screen|event\tCommon Category)\t|Item Selected\t)");
        std::vector<std::string> found;
        std::ifstream log(folder + "analytics.log");
        for (std::string line; std::getline(log, line);) {
            found.push_back(std::regex_replace(line, frame, ""));
        }
        return found;
    }

    // Declared before java, whose construction uses it.
    std::string folder = engine::FileSystem::get().getWritablePath();
    JavaSide java{RESOURCE_DIR "/kovrelandine.jar", folder};
};

} // namespace

TEST_F(Analytics, EachScreenReportsUnderItsOwnNames) {
    waitForHome();
    useTheDisplay();
    goToMap();
    useTheDisplay();
    openCheckpoint(14);
    useTheDisplay();
    tap(id.mainReset);
    hitBack();
    waitForMap();
    tap(id.mapHubBack);

    std::vector<std::string> expected{"Home Screen",
                                      "Home Play Click\t3",
                                      "Home Leader board Click\t0",
                                      "Map Screen",
                                      "Map Leaderboard Click\t0",
                                      "Check Point Click\t14",
                                      "Map Back Home Click\t0",
                                      "Main Game Snow",
                                      "Main Game Leaderboard Click\t0",
                                      "Main Game Reset Click\t0",
                                      "Main Game Virtual Back Click\t0"};
    // Nine buttons and the heart on three screens add 30 entries to the 11 above.
    for (const std::string screen : {"Home ", "Map ", "Main Game "}) {
        for (const char* button :
             {"Setting", "Setting Down", "Info", "Info Down", "Sub Setting", "Music", "Sound", "Story", "Profile"}) {
            expected.push_back(screen + button + " Click\t0");
        }
        expected.push_back(screen + "Heart Click\t3");
    }
    // Neither further reports nor the order of the entries matter here.
    EXPECT_THAT(reports(), testing::IsSupersetOf(expected));
    // Checkpoint 14 has the snow board, so the other name must not turn up.
    EXPECT_THAT(reports(), testing::Not(testing::Contains("Main Game Land")));
}
