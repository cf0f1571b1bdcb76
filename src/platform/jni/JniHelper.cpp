/*
 * Attaches threads to the Java VM, calls static Java methods and converts strings. The VM must be
 * set first; until then a lookup finds nothing and `callStaticString` gives an empty text. Failed
 * lookups and calls have their Java exception cleared here, so callers see an empty result and not
 * a pending exception.
 */
#include "platform/jni/JniHelper.h"

#include "engine/base/Strings.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<JavaVM*> javaVm = nullptr;

/// Detaches its thread when that ends.
struct Attachment {
    // Filled in only for a thread that `attachCurrentThread` attached itself, so one attached
    // elsewhere is not detached here.
    JavaVM* vm = nullptr;

    ~Attachment() {
        // The main thread ends after the VM has.
        if (vm != nullptr && vm == javaVm) {
            vm->DetachCurrentThread();
        }
    }
};

} // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVm = vm;
}

JNIEnv* JniHelper::attachCurrentThread(JavaVM* vm) {
    void* env = nullptr;
    // An attached thread gets its environment from `GetEnv` at once. As a daemon, a newly attached
    // one does not hold up the end of the VM.
    if (vm != nullptr && vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED &&
        vm->AttachCurrentThreadAsDaemon(&env, nullptr) == JNI_OK) {
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

std::optional<JniHelper::StaticMethod> JniHelper::findStaticMethod(const char* classPath, const char* name,
                                                                   const char* signature) {
    JNIEnv* env = attachCurrentThread(javaVm);
    if (env == nullptr) {
        return std::nullopt;
    }
    LocalRef owner(env, env->FindClass(classPath));
    jmethodID id = owner ? env->GetStaticMethodID(owner.get(), name, signature) : nullptr;
    if (id == nullptr) {
        // A class or method that is not found leaves an exception pending, and most JNI calls are
        // not allowed until it is cleared.
        clearException(env);
        return std::nullopt;
    }
    return StaticMethod{env, std::move(owner), id};
}

std::string JniHelper::callStaticString(const char* classPath, const char* name) {
    const auto method = findStaticMethod(classPath, name, "()Ljava/lang/String;");
    if (!method) {
        return "";
    }
    JNIEnv* env = method->env;
    const LocalRef result(env, static_cast<jstring>(env->CallStaticObjectMethod(method->owner.get(), method->id)));
    // The exception is checked first, because the result means nothing if the Java method threw.
    return clearException(env) ? "" : toUtf8(env, result.get());
}

// Text crosses as UTF-16: what JNI calls UTF-8 writes the characters beyond the BMP in a way of its own.
LocalRef<jstring> JniHelper::toJava(JNIEnv* env, const std::string& text) {
    const std::u16string units = engine::toUtf16(text);
    // The length is in UTF-16 units, so a character beyond the BMP counts as two. If this fails,
    // the exception is cleared and the reference returned is null.
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(env);
    return {env, string};
}

std::string JniHelper::toUtf8(JNIEnv* env, jstring text) {
    if (text == nullptr) {
        return "";
    }
    const jsize length = env->GetStringLength(text);
    std::u16string units(length, u'\0');
    // Copies into our own buffer, so there is nothing to release afterwards.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return engine::toUtf8(units);
}

bool JniHelper::clearException(JNIEnv* env) {
    const bool pending = env->ExceptionCheck() == JNI_TRUE;
    if (pending) {
        env->ExceptionClear();
    }
    return pending;
}

} // namespace platform
