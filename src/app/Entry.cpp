/*
 * Builds the application, then passes the Java VM, or null without a Java side, to the JNI helper
 * and the services.
 */
#include "app/Entry.h"

#include "app/GameApplication.h"
#include "platform/SystemLog.h"
#include "platform/jni/JniHelper.h"
#include "services/android/AndroidMain.h"

void startApplication(JNIEnv* env, jobject /*activity*/) {
    platform::systemLog(platform::LogPriority::Debug, "main", "startApplication");
    // Static, so that it outlives this call.
    static GameApplication application;

    JavaVM* vm = nullptr;
    if (env != nullptr) {
        env->GetJavaVM(&vm);
    }
    platform::JniHelper::setJavaVM(vm);
    AndroidMain::onLoad(vm);
}
