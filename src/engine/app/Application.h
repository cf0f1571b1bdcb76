#pragma once

namespace engine {

/// The bits per channel that the drawing surface should have.
struct ContextAttributes {
    int redBits = 0;
    int greenBits = 0;
    int blueBits = 0;
    int alphaBits = 0;
    int depthBits = 0;
    int stencilBits = 0;

    bool operator==(const ContextAttributes&) const = default;
};

/// The game's side of the life cycle. Constructing a subclass makes it the one that the host calls.
class Application {
public:
    /// Null until an application has been constructed.
    static Application* get();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Asked before the surface is made.
    virtual ContextAttributes getContextAttributes() const = 0;
    /// The surface exists: the application sets up the view and runs its first scene. False ends the program.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    /// The program is ending in good order, and the last scene has been left.
    virtual void onTerminate() = 0;
};

} // namespace engine
