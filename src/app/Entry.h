#pragma once

#include <jni.h>

/// The library's start-up entry: creates the application and hands it the Java VM. The host calls it once, before it
/// asks for the context attributes. Both arguments are null when there is no Java side.
extern "C" void startApplication(JNIEnv* env, jobject activity);
