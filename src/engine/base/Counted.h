#pragma once

#include <utility>

namespace engine {

/// An object that lives as long as a `Handle` points to it. Main thread only.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

private:
    template <class T>
    friend class Handle;

    void retain() { ++references; }
    void release();

    int references = 0;
};

/// Shared ownership of a `Counted` object. It converts to and from a raw pointer, which is always borrowed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* object) : object(object) {
        if (object != nullptr) {
            static_cast<Counted*>(object)->retain();
        }
    }
    Handle(const Handle& other) : Handle(other.object) {}
    Handle(Handle&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Handle() {
        if (object != nullptr) {
            static_cast<Counted*>(object)->release();
        }
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

/// Holds `object` until the end of the frame, so that it can be passed around before it has an owner.
void keepForFrame(Counted* object);
void releaseFrameObjects();

/// Makes an object that lives to the end of the frame, and longer if a parent or a `Handle` takes it.
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    T* object = new T(std::forward<Arguments>(arguments)...);
    keepForFrame(object);
    return object;
}

/// Two-phase creation: `make`, then `init` with the arguments, in which virtual calls reach the subclass.
template <class T, class... Arguments>
T* makeAndInit(Arguments&&... arguments) {
    T* object = make<T>();
    object->init(std::forward<Arguments>(arguments)...);
    return object;
}

} // namespace engine
