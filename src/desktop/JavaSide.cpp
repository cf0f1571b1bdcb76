#include "desktop/JavaSide.h"

#include "engine/base/Log.h"
#include "platform/BuildSettings.h"
#include "platform/games/OfflineGameServices.h"
#include "platform/jni/JniHelper.h"
#include "services/android/AndroidMain.h"
#include "services/android/NativeMethods.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

using platform::JniHelper;
using platform::LocalRef;

namespace {

namespace fs = std::filesystem;

using CreateJavaVm = decltype(&JNI_CreateJavaVM);

constexpr const char* ACTIVITY_CLASS = "com/vek/android/plugin/GameActivity";
constexpr const char* SERVICES_CLASS = "com/vek/android/plugin/GooglePlayServicesUtil";
constexpr const char* LIBRARY_IN_HOME = "lib/server/libjvm.so";

/// The Java side does a few microseconds of work per tap, so all that counts is a quick start and little memory.
constexpr std::array VM_OPTIONS{
    "-Xrs", // The signals that end the program are the host's.
    "-Xint",
    "-Xshare:auto",
    "-XX:+NeverActAsServerClassMachine", // The serial collector, without clashing with one that the player has set.
    "-Xms2m",
    "-Xmx16m",
    "-Xss8m", // Also limits the main thread, once that is attached.
    "-XX:-UsePerfData",
    "-XX:+DisableAttachMechanism",
    "-XX:CompressedClassSpaceSize=16m",
    "-XX:ReservedCodeCacheSize=8m",
};

std::vector<fs::path> placesOfLibrary() {
    std::vector<fs::path> places;
    if (const char* home = std::getenv("JAVA_HOME"); home != nullptr && *home != '\0') {
        places.push_back(fs::path(home) / LIBRARY_IN_HOME);
    }
    places.emplace_back(BUILD_JVM_LIBRARY);

    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::error_code error;
        const fs::path launcher = fs::canonical(fs::path(folder) / "java", error);
        if (!error) {
            places.push_back(launcher.parent_path().parent_path() / LIBRARY_IN_HOME);
        }
    }
    return places;
}

/// The library stays loaded: a VM cannot be unloaded.
CreateJavaVm loadVmLibrary() {
    for (const fs::path& place : placesOfLibrary()) {
        if (void* library = dlopen(place.c_str(), RTLD_LAZY | RTLD_GLOBAL)) {
            return reinterpret_cast<CreateJavaVm>(dlsym(library, "JNI_CreateJavaVM"));
        }
    }
    return nullptr;
}

/// Set on the thread that starts the VM.
thread_local std::function<void()> reportFailedStart;

/// A VM that cannot start, for want of memory or over an option in the environment, goes on to end the process as
/// soon as this returns. So on the starting thread it never does.
void onVmAbort() {
    if (reportFailedStart) {
        reportFailedStart();
        while (true) {
            pause();
        }
    }
}

/// Leaves the calling thread attached to the new VM. Null when there is none.
JNIEnv* createVm(std::vector<std::string> options) {
    options.insert(options.begin(), VM_OPTIONS.begin(), VM_OPTIONS.end());
    std::vector<JavaVMOption> list{{const_cast<char*>("abort"), reinterpret_cast<void*>(onVmAbort)}};
    for (std::string& option : options) {
        list.push_back({option.data(), nullptr});
    }
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(list.size()), list.data(), JNI_TRUE};

    const CreateJavaVm create = loadVmLibrary();
    JavaVM* vm = nullptr;
    void* env = nullptr;
    return create != nullptr && create(&vm, &env, &arguments) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

template <class Function>
JNINativeMethod native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

/// The game's library is in the process already, so Java is given its functions and need not look for it.
bool bindNativeMethods(JNIEnv* env) {
    const std::array methods{
        native("nativeOnActivityCreated", "(Ljava/lang/Object;Ljava/lang/Object;)V",
               Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityCreated),
        native("nativeOnActivityResult", "(Ljava/lang/Object;IILjava/lang/Object;)V",
               Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityResult),
        native("signIn", "()V", Java_com_vek_android_plugin_GooglePlayServicesUtil_signIn),
        native("signOut", "()V", Java_com_vek_android_plugin_GooglePlayServicesUtil_signOut),
        native("showAchievements", "()V", Java_com_vek_android_plugin_GooglePlayServicesUtil_showAchievements),
        native("showLeaderboards", "()V", Java_com_vek_android_plugin_GooglePlayServicesUtil_showLeaderboards),
        native("setAuthResultCallback", "(Ljava/lang/String;)V",
               Java_com_vek_android_plugin_GooglePlayServicesUtil_setAuthResultCallback)};
    const LocalRef owner(env, env->FindClass(SERVICES_CLASS));
    return owner && env->RegisterNatives(owner.get(), methods.data(), methods.size()) == JNI_OK;
}

/// Java can only name files in the locale's encoding. This other name of the folder is plain ASCII, and holds for as
/// long as the process does.
std::string asciiPathOf(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return descriptor < 0 ? folder : "/proc/self/fd/" + std::to_string(descriptor);
}

/// A global reference; null when it fails.
jobject createActivity(JNIEnv* env, const std::string& dataFolder) {
    const LocalRef type(env, env->FindClass(ACTIVITY_CLASS));
    jmethodID constructor =
        type ? env->GetMethodID(type.get(), "<init>", "(Ljava/lang/String;Ljava/lang/String;)V") : nullptr;
    if (constructor == nullptr) {
        return nullptr;
    }
    const LocalRef activity(env, env->NewObject(type.get(), constructor,
                                                JniHelper::toJava(env, asciiPathOf(dataFolder)).get(),
                                                JniHelper::toJava(env, PROGRAM_VERSION).get()));
    return activity ? env->NewGlobalRef(activity.get()) : nullptr;
}

/// Calls one of the activity's methods that take nothing and return nothing. False if it threw.
bool callActivity(JNIEnv* env, jobject activity, const char* method) {
    const LocalRef type(env, env->GetObjectClass(activity));
    if (jmethodID id = env->GetMethodID(type.get(), method, "()V")) {
        env->CallVoidMethod(activity, id);
    }
    return !JniHelper::clearException(env);
}

struct RequestRoute {
    platform::PlayerRequest request;
    const char* activityMethod;
    void (*nativeFunction)(JNIEnv*, jobject);
};

constexpr std::array REQUEST_ROUTES{RequestRoute{platform::PlayerRequest::SignIn, "onSignInClicked",
                                                 Java_com_vek_android_plugin_GooglePlayServicesUtil_signIn},
                                    RequestRoute{platform::PlayerRequest::SignOut, "onSignOutClicked",
                                                 Java_com_vek_android_plugin_GooglePlayServicesUtil_signOut},
                                    RequestRoute{platform::PlayerRequest::ShowAchievements, "onShowAchievementsClicked",
                                                 Java_com_vek_android_plugin_GooglePlayServicesUtil_showAchievements},
                                    RequestRoute{platform::PlayerRequest::ShowLeaderboards, "onShowLeaderboardsClicked",
                                                 Java_com_vek_android_plugin_GooglePlayServicesUtil_showLeaderboards}};

} // namespace

JavaSide::JavaSide(const std::string& jarPath, const std::string& dataFolder, std::vector<std::string> extraOptions)
    : locale(std::setlocale(LC_ALL, nullptr)) {
    std::promise<Runtime> started;
    starting = started.get_future();
    std::thread([jarPath, dataFolder, options = std::move(extraOptions), started = std::move(started)]() mutable {
        reportFailedStart = [&started] { started.set_value({}); };
        started.set_value(start(jarPath, dataFolder, std::move(options)));
    }).detach();
}

JavaSide::Runtime JavaSide::start(const std::string& jarPath, const std::string& dataFolder,
                                  std::vector<std::string> options) {
    // From the boot class path the VM reads the jar itself, which spares it loading Java's own reader.
    options.push_back("-Xbootclasspath/a:" + jarPath);
    std::error_code error;
    JNIEnv* env = fs::is_regular_file(jarPath, error) ? createVm(std::move(options)) : nullptr;
    if (env == nullptr) {
        return {};
    }
    Runtime runtime;
    env->GetJavaVM(&runtime.vm);
    runtime.activity = bindNativeMethods(env) ? createActivity(env, dataFolder) : nullptr;
    JniHelper::clearException(env);
    runtime.vm->DetachCurrentThread();
    return runtime;
}

JavaSide::~JavaSide() {
    platform::OfflineGameServices::setRequestHandler({});
    if (starting.valid()) {
        runtime = starting.get();
    }
    AndroidMain::onUnload();
    JniHelper::setJavaVM(nullptr);
    if (runtime.vm != nullptr) {
        // An attached daemon thread could not end the VM.
        runtime.vm->DetachCurrentThread();
        runtime.vm->DestroyJavaVM();
    }
}

JNIEnv* JavaSide::getEnv() {
    if (starting.valid()) {
        runtime = starting.get();
        // The VM has switched the whole process to the player's locale, in which numbers may be written otherwise.
        std::setlocale(LC_ALL, locale.c_str());
        env = runtime.activity != nullptr ? JniHelper::attachCurrentThread(runtime.vm) : nullptr;
        if (env == nullptr) {
            engine::logError("no usable Java (17 or later) was found; playing on without the feedback mail and the "
                             "analytics log");
        }
    }
    return env;
}

jobject JavaSide::getActivity() {
    return getEnv() != nullptr ? runtime.activity : nullptr;
}

void JavaSide::reportActivityCreated() {
    if (getEnv() == nullptr || !callActivity(env, runtime.activity, "onCreate")) {
        AndroidMain::nativeOnActivityCreated(nullptr, nullptr, nullptr);
    }
    platform::OfflineGameServices::setRequestHandler(
        [this](platform::PlayerRequest request) { onPlayerRequest(request); });
}

void JavaSide::onPlayerRequest(platform::PlayerRequest request) {
    const RequestRoute& route = *std::ranges::find(REQUEST_ROUTES, request, &RequestRoute::request);
    if (getEnv() == nullptr) {
        route.nativeFunction(nullptr, nullptr);
    } else {
        callActivity(env, runtime.activity, route.activityMethod);
    }
}
