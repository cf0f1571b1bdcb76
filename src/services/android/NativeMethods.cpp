#include "services/android/NativeMethods.h"

#include "platform/games/AndroidSupport.h"
#include "services/StateManager.h"
#include "services/android/AndroidMain.h"

void Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityCreated(JNIEnv* env, jobject /*receiver*/,
                                                                                jobject activity, jobject savedState) {
    AndroidMain::nativeOnActivityCreated(env, activity, savedState);
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityResult(JNIEnv* env, jobject /*receiver*/,
                                                                               jobject activity, jint requestCode,
                                                                               jint resultCode, jobject data) {
    gpg::AndroidSupport::OnActivityResult(env, activity, requestCode, resultCode, data);
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_signIn(JNIEnv* /*env*/, jobject /*receiver*/) {
    StateManager::beginUserInitiatedSignIn();
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_signOut(JNIEnv* /*env*/, jobject /*receiver*/) {
    StateManager::signOut();
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_showAchievements(JNIEnv* /*env*/, jobject /*receiver*/) {
    StateManager::showAchievements();
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_showLeaderboards(JNIEnv* /*env*/, jobject /*receiver*/) {
    StateManager::showLeaderboards();
}

void Java_com_vek_android_plugin_GooglePlayServicesUtil_setAuthResultCallback(JNIEnv* env, jobject receiver,
                                                                              jstring name) {
    AndroidMain::setAuthResultCallback(env, receiver, name);
}
