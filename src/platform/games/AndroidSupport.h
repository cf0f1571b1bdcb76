#pragma once

#include <jni.h>

// Where the game services learn of the Java side. The offline provider draws its own screens and starts no activity,
// so it only notes the calls in the log.
namespace gpg {

struct AndroidInitialization {
    static void JNI_OnLoad(JavaVM* vm);
};

struct AndroidSupport {
    static void OnActivityCreated(JNIEnv* env, jobject activity, jobject savedState);
    static void OnActivityResult(JNIEnv* env, jobject activity, jint requestCode, jint resultCode, jobject data);
};

/// What a provider is told when it is created. The activity is borrowed for that call, and may be null.
class AndroidPlatformConfiguration {
public:
    void SetActivity(jobject activity) { this->activity = activity; }
    jobject GetActivity() const { return activity; }

private:
    jobject activity = nullptr;
};

} // namespace gpg
