#pragma once

#include <jni.h>

#include <utility>

namespace platform {

/// Owns a local Java reference, which may be null. On a thread that never returns to Java, nothing else frees one.
template <class T>
class LocalRef {
public:
    LocalRef(JNIEnv* env, T object) : env(env), object(object) {}
    LocalRef(LocalRef&& other) noexcept : env(other.env), object(std::exchange(other.object, nullptr)) {}
    LocalRef& operator=(LocalRef&&) = delete;
    ~LocalRef() {
        if (object != nullptr) {
            env->DeleteLocalRef(object);
        }
    }

    T get() const { return object; }
    explicit operator bool() const { return object != nullptr; }

private:
    JNIEnv* env;
    T object;
};

} // namespace platform
