/*
 * Starts a real Java VM inside the test and sends calls both ways across JNI. Helpers such as
 * GoogleAnalyticsHelper and UtilityHelper call into Java, and their effect is read from the
 * analytics log or a return value; requests to the Java services class come back to C++ and end in
 * OfflineServices. A test calls start before it uses env or java, and sets the environment before
 * that, because the VM reads it while starting. Answers of the game services arrive later, so
 * tests wait for them with waitUntilIdle.
 */
#include "desktop/JavaSide.h"

#include "engine/files/Files.h"
#include "platform/BuildSettings.h"
#include "platform/games/RecordsDialog.h"
#include "platform/games/SignInDialog.h"
#include "platform/jni/JniHelper.h"
#include "services/AnythingHelper.h"
#include "services/android/GoogleAnalyticsHelper.h"
#include "services/android/UtilityHelper.h"
#include "support/DialogTest.h"
#include "support/LogCapture.h"
#include "support/OfflineServices.h"

#include <dlfcn.h>
#include <sys/utsname.h>

#include <clocale>
#include <filesystem>
#include <sstream>

using namespace testing;
using namespace com::vek::plugin;
using platform::JniHelper;
using platform::LocalRef;
namespace fs = std::filesystem;

namespace {

constexpr const char* JAR = RESOURCE_DIR "/kovrelandine.jar";
constexpr const char* SERVICES_CLASS = "com/vek/android/plugin/GooglePlayServicesUtil";

/// A real VM that checks every JNI call, with a data folder that its locale cannot spell.
struct JavaSideTest : DialogTest {
    JavaSideTest() {
        fs::create_directory(javaFolder);
        // Set for each test, since one of them changes it and the environment belongs to the whole
        // process.
        setenv("LC_ALL", "C", 1);
        // Must begin before the VM starts, or its first complaints would be missed.
        internal::CaptureStdout();
    }

    ~JavaSideTest() override {
        // Ending the VM first brings its last words into the captured text. For a test that has
        // already ended it, reset does nothing.
        java.reset();
        EXPECT_EQ(internal::GetCapturedStdout(), "") << "the VM has complained";
    }

    void start(const std::string& jar = JAR) {
        java.emplace(jar, javaFolder, std::vector<std::string>{"-Xcheck:jni"});
        env = java->getEnv();
        // Without a VM this stays null and is still handed on, so that start also serves the tests
        // of a missing or damaged jar.
        JavaVM* vm = nullptr;
        if (env != nullptr) {
            env->GetJavaVM(&vm);
        }
        JniHelper::setJavaVM(vm);
        AndroidMain::onLoad(vm);
        // Comes last, after JniHelper and AndroidMain have been given the VM.
        java->reportActivityCreated();
    }

    jmethodID methodOf(jobject object, const char* name, const char* signature) {
        // The class reference is freed at once, but the method id stays valid as long as the class
        // is loaded. An unknown name gives null and leaves an exception pending.
        return env->GetMethodID(LocalRef(env, env->GetObjectClass(object)).get(), name, signature);
    }

    template <class Result>
    Result checked(Result result) {
        // The argument, usually a JNI call, has run before this line, so an exception it threw is
        // found here and cleared, and further calls are allowed again. The check also keeps
        // -Xcheck:jni quiet, which warns of JNI calls made after a Java method without one.
        EXPECT_FALSE(JniHelper::clearException(env));
        return result;
    }

    bool ask(jobject object, const char* name) {
        return checked(env->CallBooleanMethod(object, methodOf(object, name, "()Z"))) == JNI_TRUE;
    }

    void request(const char* name) {
        JniHelper::callStaticVoid(SERVICES_CLASS, name, "()V");
        // The library has to finish first; settle then lets the screen catch up with what the
        // callbacks asked for.
        OfflineServices::get().waitUntilIdle();
        settle();
    }

    /// The lines of the analytics log, without their times.
    std::vector<std::string> reports() const {
        // A log that cannot be read counts as no reports.
        std::istringstream text(engine::readFile(analyticsLog).value_or(""));
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);) {
            // Cuts after the first tab, which ends the time. In a line without a tab, npos + 1 is
            // 0 and the line stays whole.
            lines.push_back(line.substr(line.find('\t') + 1));
        }
        return lines;
    }

    const std::string javaFolder = folder.file("données");
    // Built from javaFolder, so it must be declared after it.
    const std::string analyticsLog = javaFolder + "/analytics.log";
    LogCapture log;
    std::optional<JavaSide> java;
    // Borrowed from java: null before start, and not to be used after java.reset.
    JNIEnv* env = nullptr;
};

TEST_F(JavaSideTest, EveryReportReachesTheLogIntact) {
    start();
    GoogleAnalyticsHelper& analytics = *GoogleAnalyticsHelper::getInstance();
    analytics.startSession("Loading Screen");
    // Three hard cases in one text: a character that Java holds as a surrogate pair, a line break,
    // which must become a space to keep one report to a line, and a byte that is no UTF-8, which
    // becomes U+FFFD.
    AnythingHelper::analyticsScreen("é 🐒\n\xFF");
    AnythingHelper::analyticsEvent("X", -3);
    // 5'000'000'000 does not fit into 32 bits, so a narrowing on the way to Java would show.
    analytics.sendUserTimings(1, "a", 5'000'000'000, "b", "c");
    analytics.signInWithUser("a", "b", "c", 4);
    EXPECT_THAT(reports(), ElementsAre("session\tLoading Screen", "screen\té 🐒 \uFFFD",
                                       "event\tCommon Category\tX\tItem Selected\t-3", "timing\t1\ta\t5000000000\tb\tc",
                                       "user\ta\tb\tc\t4"));
    EXPECT_EQ(JniHelper::toUtf8(env, JniHelper::toJava(env, "é 🐒").get()), "é 🐒");
    EXPECT_EQ(JniHelper::toUtf8(env, nullptr), "");
}

TEST_F(JavaSideTest, ReportsFillNeitherTheDiskNorTheHeap) {
    start();
    // Together far more than the heap, were a reference to each text kept.
    for (int number = 0; number < 2000; ++number) {
        // This thread does not return to Java in between, so the VM does not drop local references
        // by itself.
        AnythingHelper::analyticsScreen(std::string(10'000, 'x'));
    }
    AnythingHelper::analyticsScreen("last");
    EXPECT_EQ(reports().back(), "screen\tlast");
    // Of some 20 million characters only 262144 bytes may stay, about 26 of these reports.
    // file_size throws if the ".old" file is missing, so the log must have been rolled over at
    // least once.
    EXPECT_LE(fs::file_size(analyticsLog) + fs::file_size(analyticsLog + ".old"), 256U * 1024);
}

TEST_F(JavaSideTest, MissingClassMissingMethodAndThrowLeaveNoExceptionPending) {
    start();
    EXPECT_EQ(checked(JniHelper::callStaticString("no/such/Class", "sGetAppVersion")), "");
    EXPECT_EQ(checked(JniHelper::callStaticString(SERVICES_CLASS, "noSuchMethod")), "");
    // Makes sure that the exception below comes out of the method itself, and not from a failed
    // search for it.
    EXPECT_TRUE(JniHelper::findStaticMethod("java/lang/Thread", "sleep", "(J)V"));
    JniHelper::callStaticVoid("java/lang/Thread", "sleep", "(J)V", -1);
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JavaSideTest, TellsOfTheRealMachineAndLeavesTheLocaleAlone) {
    // With plain C, as the constructor sets it, a VM that changed the program's locale would go
    // unnoticed by the last check, where setlocale with null only asks.
    setenv("LC_ALL", "C.UTF-8", 1);
    start();
    utsname system{};
    uname(&system);
    UtilityHelper& utility = *UtilityHelper::getInstance();
    EXPECT_THAT(utility.getSystemVersion(), EndsWith(system.release));
    EXPECT_EQ(utility.getAppVersion(), PROGRAM_VERSION);
    EXPECT_NE(utility.getDeviceName(), "");
    utility.rateUs();
    utility.vibrate();
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), "C");
}

// The script takes the place of the mail program, since its folder stands first in PATH. It writes
// each argument followed by a bar and renames the finished file, so the loop below cannot read
// half of it. As the script goes on running, a sendFeedback that waited for it would not return.
TEST_F(JavaSideTest, FeedbackIsOneEncodedArgumentAndNobodyWaitsForTheMailProgram) {
    // It runs until the test's folder is gone, which is after the VM has ended.
    engine::writeFileAtomically(folder.file("xdg-open"), R"(#!/bin/sh
        printf '%s|' "$@" > "$0.new" && mv "$0.new" "$0.arguments"
        while [ -e "$0" ]; do sleep 0.1; done)");
    fs::permissions(folder.file("xdg-open"), fs::perms::owner_all);
    setenv("PATH", (folder.getPath() + ':' + std::getenv("PATH")).c_str(), 1);
    start();

    UtilityHelper::getInstance()->sendFeedback("a+b@example.com", "Hi there", "$(x)&cc=y\n🐒");
    const std::string arguments = folder.file("xdg-open.arguments");
    // Up to 2000 pauses of 10 ms, so at least 20 seconds before giving up.
    for (int tries = 0; tries < 2000 && !fs::exists(arguments); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The single bar at the end proves a single argument. The & and = of the body are encoded, so
    // no cc field arises, and the line break becomes %0D%0A.
    EXPECT_EQ(engine::readFile(arguments),
              "mailto:a%2Bb@example.com?subject=Hi%20there&body=%24%28x%29%26cc%3Dy%0D%0A%F0%9F%90%92|");
}

TEST_F(JavaSideTest, JavaReachesEveryExportedFunctionAndHearsOfEachSignIn) {
    for (const std::string name : {"nativeOnActivityCreated", "nativeOnActivityResult", "signIn", "signOut",
                                   "showAchievements", "showLeaderboards", "setAuthResultCallback"}) {
        // The VM finds native functions by names of this form, package and class joined with
        // underscores after Java_, so they have to be visible in the running program.
        EXPECT_NE(dlsym(RTLD_DEFAULT, ("Java_com_vek_android_plugin_GooglePlayServicesUtil_" + name).c_str()), nullptr);
    }
    start();
    jobject activity = java->getActivity();
    // Gives ()Lcom/vek/android/plugin/GooglePlayServicesUtil; which is the JNI form of a method
    // without arguments that returns this class.
    const std::string getter = std::string("()L") + SERVICES_CLASS + ';';
    jobject services = checked(env->CallObjectMethod(activity, methodOf(activity, "getGameServices", getter.c_str())));

    request("signIn");
    EXPECT_TRUE(ask(services, "isSignedIn"));
    request("showAchievements");
    EXPECT_THAT(shownTexts(), Contains("Achievements"));
    goBack();
    request("showLeaderboards");
    EXPECT_THAT(shownTexts(), Contains("Leaderboard"));
    request("signOut");
    EXPECT_FALSE(ask(services, "isSignedIn"));

    env->CallVoidMethod(activity, methodOf(activity, "onActivityResult", "(IILjava/lang/Object;)V"), 7, -1, nullptr);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_THAT(log.lines(), Contains("Game services: activity result -1 for request 7"));
}

TEST_F(JavaSideTest, ButtonsOfTheGameServicesScreenAreTheActivitysAndReachTheLibraryByWayOfJava) {
    using platform::PlayerRequest;
    start();
    jobject activity = java->getActivity();
    const std::string getter = std::string("()L") + SERVICES_CLASS + ';';
    jobject services = checked(env->CallObjectMethod(activity, methodOf(activity, "getGameServices", getter.c_str())));
    // The dialog is looked up anew at each press, since an earlier press may have replaced it. A
    // failed ASSERT leaves only this lambda, and the test goes on.
    const auto press = [this](PlayerRequest request) {
        auto* records = dynamic_cast<platform::RecordsDialog*>(dialog());
        ASSERT_NE(records, nullptr);
        ASSERT_NE(records->getRequestButton(request), nullptr);
        driver.tap(records->getRequestButton(request));
        // The second round finishes what the callbacks of the first have set off.
        for (int step = 0; step < 2; ++step) {
            OfflineServices::get().waitUntilIdle();
            settle();
        }
    };

    request("signIn");
    StateManager::showLeaderboard(LEADERBOARD_ID);
    OfflineServices::get().waitUntilIdle();
    settle();
    press(PlayerRequest::ShowAchievements);
    press(PlayerRequest::ShowLeaderboards);
    press(PlayerRequest::SignOut);
    EXPECT_FALSE(ask(services, "isSignedIn"));
    EXPECT_THAT(shownTexts(), Contains("Signed out: nothing new is kept"));
    // The sign-in at the start needed no answer, but after a sign-out the button opens a dialog
    // that must be accepted.
    press(PlayerRequest::SignIn);
    ASSERT_NE(dynamic_cast<platform::SignInDialog*>(dialog()), nullptr) << "a signed-out player is asked";
    accept();
    OfflineServices::get().waitUntilIdle();
    EXPECT_TRUE(ask(services, "isSignedIn"));
    EXPECT_THAT(log.lines(), IsSupersetOf({"I/Kovrelandine: Show achievements", "I/Kovrelandine: Show leaderboards",
                                           "I/Kovrelandine: SignOut", "I/Kovrelandine: StartAuthorizationUI"}));
}

TEST_F(JavaSideTest, NewCallbackReleasesTheOldOneAndAMissingMethodIsNeverCalled) {
    start();
    // AtomicBoolean serves as a ready-made callback object: set takes the result of a sign-in and
    // get reads it back. AllocObject runs no constructor, so the value starts as false.
    jclass flagClass = env->FindClass("java/util/concurrent/atomic/AtomicBoolean");
    jobject first = env->AllocObject(flagClass);
    jobject second = env->AllocObject(flagClass);
    AndroidMain::setAuthResultCallback(env, first, JniHelper::toJava(env, "set").get());
    request("signIn");
    EXPECT_TRUE(ask(first, "get"));

    AndroidMain::setAuthResultCallback(env, second, JniHelper::toJava(env, "missing").get());
    EXPECT_FALSE(env->ExceptionCheck());
    request("signOut");
    // Still true: had the old callback been told of the sign-out, it would now hold false.
    EXPECT_TRUE(ask(first, "get"));
    EXPECT_THAT(log.lines(), IsSupersetOf({"I/Kovrelandine: Could not locate callback: missing\n",
                                           "I/Kovrelandine: You are not logged in!"}));

    // A weak reference does not keep the object alive. Once the local reference is gone, only one
    // still held for the callback could save it from the collector; a collected object compares
    // equal to null.
    jweak watch = env->NewWeakGlobalRef(first);
    env->DeleteLocalRef(first);
    JniHelper::callStaticVoid("java/lang/System", "gc", "()V");
    EXPECT_TRUE(env->IsSameObject(watch, nullptr));
}

TEST_F(JavaSideTest, EndsCleanlyWhileCallbacksAreUnderWay) {
    start();
    for (int round = 0; round < 200; ++round) {
        // Nobody waits for these, so java.reset meets callbacks still to come, and all 200 must
        // have been logged by the time it returns.
        OfflineServices::get().StartAuthorizationUI();
    }
    java.reset();
    EXPECT_THAT(log.lines(), Contains("I/Kovrelandine: You are logged in!").Times(200));
    EXPECT_EQ(UtilityHelper::getInstance()->getAppVersion(), "");
}

TEST_F(JavaSideTest, WithoutJavaItSaysSoOnceAndTheGameServicesStillWork) {
    start(folder.file("missing.jar"));
    EXPECT_EQ(java->getEnv(), nullptr);
    EXPECT_EQ(java->getActivity(), nullptr);
    EXPECT_THAT(log.errors(), SizeIs(1));

    AnythingHelper::analyticsScreen("dropped");
    EXPECT_THAT(reports(), IsEmpty());
    StateManager::beginUserInitiatedSignIn();
    // Checked without waiting: the library already counts as authorized when the call above
    // returns.
    EXPECT_TRUE(OfflineServices::get().IsAuthorized());
}

TEST(JavaSide, VmThatCannotStartDoesNotEndTheGame) {
    const TemporaryDataFolder folder;
    const LogCapture log;
    // An initial heap of 64 MB above a maximum of 8 MB makes the VM refuse to start. The fixture
    // is not used, as its destructor would take words of the VM on stdout for a failure.
    JavaSide java(JAR, folder.getPath(), {"-Xms64m", "-Xmx8m"});
    EXPECT_EQ(java.getEnv(), nullptr);
    EXPECT_THAT(log.errors(), SizeIs(1));
}

TEST_F(JavaSideTest, DamagedJarIsLikeNoJava) {
    // Unlike the missing jar this one exists but cannot be opened as an archive; the result must
    // be the same.
    engine::writeFileAtomically(folder.file("damaged.jar"), "no archive");
    start(folder.file("damaged.jar"));
    EXPECT_EQ(env, nullptr);
    EXPECT_THAT(log.errors(), SizeIs(1));
}

} // namespace
