#pragma once

#include "platform/games/Status.h"

#include <jni.h>

#include <mutex>
#include <string>

/// The native side of the Java class GooglePlayServicesUtil: it creates the game services when the activity is
/// created, and tells Java how each sign-in has ended.
class AndroidMain {
public:
    AndroidMain() = delete;

    /// `vm` is null when there is no Java side.
    static void onLoad(JavaVM* vm);
    /// Ends the game services and lets go of everything Java. The host calls it before it ends the VM.
    static void onUnload();

    /// Names the receiver's method, void with one boolean, that hears of the sign-ins from now on.
    static void setAuthResultCallback(JNIEnv* env, jobject receiver, jstring name);
    /// All three are null when there is no Java side; the game services work all the same.
    static void nativeOnActivityCreated(JNIEnv* env, jobject activity, jobject savedState);

private:
    static void onAuthActionFinished(gpg::AuthOperation operation, gpg::AuthStatus status);
    static void reportToJava(bool signedIn);
    static void forgetCallback(JNIEnv* env);

    /// Guards the members below, which the services' thread reads.
    static std::mutex mMutex;
    static JavaVM* mJvm;
    static std::string mCallbackName;
    static jobject mCallbackObj;
    static jmethodID mCallbackMID;
};
