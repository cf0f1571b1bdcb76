#pragma once

#include "platform/games/PlayerRequest.h"

#include <jni.h>

#include <future>
#include <string>
#include <vector>

/// The Java VM and the activity in it, as a phone would provide them. A process can have one, once.
/// It belongs to the main thread. Where Java is missing, it says so and the game goes on without.
class JavaSide {
public:
    /// Returns at once: the VM starts on a thread of its own.
    JavaSide(const std::string& jarPath, const std::string& dataFolder, std::vector<std::string> extraOptions = {});
    JavaSide(const JavaSide&) = delete;
    JavaSide& operator=(const JavaSide&) = delete;
    /// Ends the game services, whose thread calls Java, and then the VM.
    ~JavaSide();

    /// Waits for the VM. Both are null without Java.
    JNIEnv* getEnv();
    jobject getActivity();

    /// Lets the activity report its creation, upon which the game services are made; without Java, makes them directly.
    /// From then on the buttons of the game services' screen act as the activity's own.
    void reportActivityCreated();
    /// What a press of one of the activity's buttons for the game services does.
    void onPlayerRequest(platform::PlayerRequest request);

private:
    struct Runtime {
        JavaVM* vm = nullptr;
        jobject activity = nullptr;
    };

    static Runtime start(const std::string& jarPath, const std::string& dataFolder, std::vector<std::string> options);

    std::string locale;
    std::future<Runtime> starting;
    Runtime runtime;
    JNIEnv* env = nullptr;
};
