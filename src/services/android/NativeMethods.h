#pragma once

#include <jni.h>

// The native methods of the Java class GooglePlayServicesUtil. Each runs on the Java thread that calls it.
extern "C" {

JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityCreated(JNIEnv* env,
                                                                                                  jobject receiver,
                                                                                                  jobject activity,
                                                                                                  jobject savedState);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_nativeOnActivityResult(
    JNIEnv* env, jobject receiver, jobject activity, jint requestCode, jint resultCode, jobject data);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_signIn(JNIEnv* env, jobject receiver);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_signOut(JNIEnv* env, jobject receiver);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_showAchievements(JNIEnv* env,
                                                                                           jobject receiver);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_showLeaderboards(JNIEnv* env,
                                                                                           jobject receiver);
JNIEXPORT void JNICALL Java_com_vek_android_plugin_GooglePlayServicesUtil_setAuthResultCallback(JNIEnv* env,
                                                                                                jobject receiver,
                                                                                                jstring name);
}
