#pragma once

#include "platform/jni/LocalRef.h"

#include <jni.h>

#include <optional>
#include <string>

namespace platform {

/// Calls into Java. Without a VM, the class or the method a call does nothing, and no exception is ever left pending.
class JniHelper {
public:
    struct StaticMethod {
        JNIEnv* env;
        LocalRef<jclass> owner;
        jmethodID id;
    };

    /// Null when there is no Java side, or no longer.
    static void setJavaVM(JavaVM* vm);
    /// The calling thread's environment; null for a null `vm`. A thread that this attaches is detached when it ends.
    static JNIEnv* attachCurrentThread(JavaVM* vm);

    static std::optional<StaticMethod> findStaticMethod(const char* classPath, const char* name, const char* signature);

    /// Texts are passed as Java strings and numbers as Java longs.
    template <class... Arguments>
    static void callStaticVoid(const char* classPath, const char* name, const char* signature,
                               const Arguments&... arguments) {
        if (const auto method = findStaticMethod(classPath, name, signature)) {
            method->env->CallStaticVoidMethod(method->owner.get(), method->id, raw(toJava(method->env, arguments))...);
            clearException(method->env);
        }
    }
    /// The result of a method without arguments; empty when it is null or there is none.
    static std::string callStaticString(const char* classPath, const char* name);

    static LocalRef<jstring> toJava(JNIEnv* env, const std::string& text);
    /// Empty for a null string.
    static std::string toUtf8(JNIEnv* env, jstring text);
    /// Whether an exception was pending.
    static bool clearException(JNIEnv* env);

private:
    static jlong toJava(JNIEnv* /*env*/, jlong number) { return number; }
    static jlong raw(jlong number) { return number; }
    static jstring raw(const LocalRef<jstring>& text) { return text.get(); }
};

} // namespace platform
