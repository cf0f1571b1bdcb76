/*
 * Turns calls from the Java side into log lines and does nothing else. Apart from a null test of
 * the VM, only the two result numbers are read, and no pointer or reference is kept.
 */
#include "platform/games/AndroidSupport.h"

#include "engine/base/Log.h"

namespace gpg {

void AndroidInitialization::JNI_OnLoad(JavaVM* vm) {
    engine::log("Game services: loaded %s a Java VM", vm != nullptr ? "with" : "without");
}

void AndroidSupport::OnActivityCreated(JNIEnv* /*env*/, jobject /*activity*/, jobject /*savedState*/) {
    engine::log("Game services: activity created");
}

void AndroidSupport::OnActivityResult(JNIEnv* /*env*/, jobject /*activity*/, jint requestCode, jint resultCode,
                                      jobject /*data*/) {
    engine::log("Game services: activity result %d for request %d", resultCode, requestCode);
}

} // namespace gpg
