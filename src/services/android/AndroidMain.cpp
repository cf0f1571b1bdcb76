#include "services/android/AndroidMain.h"

#include "platform/jni/JniHelper.h"
#include "services/ServicesLog.h"
#include "services/StateManager.h"

using platform::JniHelper;
using platform::LocalRef;

std::mutex AndroidMain::mMutex;
JavaVM* AndroidMain::mJvm = nullptr;
std::string AndroidMain::mCallbackName;
jobject AndroidMain::mCallbackObj = nullptr;
jmethodID AndroidMain::mCallbackMID = nullptr;

void AndroidMain::onLoad(JavaVM* vm) {
    logServices("ONLOAD");
    {
        const std::scoped_lock lock(mMutex);
        mJvm = vm;
    }
    gpg::AndroidInitialization::JNI_OnLoad(vm);
}

void AndroidMain::onUnload() {
    StateManager::endServices();
    const std::scoped_lock lock(mMutex);
    if (JNIEnv* env = JniHelper::attachCurrentThread(mJvm)) {
        forgetCallback(env);
    }
    mJvm = nullptr;
}

void AndroidMain::setAuthResultCallback(JNIEnv* env, jobject receiver, jstring name) {
    const std::scoped_lock lock(mMutex);
    forgetCallback(env);
    mCallbackName = JniHelper::toUtf8(env, name);
    logServices("Auth Result Callback name: %s\n", mCallbackName.c_str());

    mCallbackObj = env->NewGlobalRef(receiver);
    const LocalRef receiverClass(env, env->GetObjectClass(receiver));
    mCallbackMID = env->GetMethodID(receiverClass.get(), mCallbackName.c_str(), "(Z)V");
    if (mCallbackMID == nullptr) {
        JniHelper::clearException(env);
        logServices("Could not locate callback: %s\n", mCallbackName.c_str());
    }
}

void AndroidMain::nativeOnActivityCreated(JNIEnv* env, jobject activity, jobject savedState) {
    logServices("ONCREATE");
    gpg::AndroidSupport::OnActivityCreated(env, activity, savedState);
    gpg::AndroidPlatformConfiguration configuration;
    configuration.SetActivity(activity);
    StateManager::initServices(configuration, {}, onAuthActionFinished);
}

void AndroidMain::onAuthActionFinished(gpg::AuthOperation /*operation*/, gpg::AuthStatus status) {
    logServices("OnAuthActionFinished Callback");
    const bool signedIn = gpg::IsSuccess(status);
    logServices(signedIn ? "You are logged in!" : "You are not logged in!");
    reportToJava(signedIn);
}

void AndroidMain::reportToJava(bool signedIn) {
    std::unique_lock lock(mMutex);
    jmethodID method = mCallbackMID;
    JNIEnv* env = method != nullptr ? JniHelper::attachCurrentThread(mJvm) : nullptr;
    if (env == nullptr) {
        return;
    }
    // The method may register another one, so it is called without the lock, on a reference of our own.
    const LocalRef receiver(env, env->NewLocalRef(mCallbackObj));
    lock.unlock();
    env->CallVoidMethod(receiver.get(), method, static_cast<jboolean>(signedIn));
    JniHelper::clearException(env);
}

void AndroidMain::forgetCallback(JNIEnv* env) {
    if (mCallbackObj != nullptr) {
        env->DeleteGlobalRef(mCallbackObj);
    }
    mCallbackObj = nullptr;
    mCallbackMID = nullptr;
}
