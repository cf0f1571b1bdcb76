#pragma once

#include "engine/app/Window.h"

#include <atomic>
#include <chrono>

namespace engine {

/// Runs the application in a window. It draws only what has changed, and sleeps until something can.
class FrameLoop {
public:
    /// Attaches the window to the director; the destructor shuts the director down.
    FrameLoop(Application& application, Window& window);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

    /// Runs frames until the director ends, the window is closed or `stop` is called, and then ends the application.
    void run();
    /// May be called from any thread.
    void stop();

    /// Waits until a frame is due, then handles the time that has passed and the input, and draws.
    void runFrame();

private:
    using Clock = std::chrono::steady_clock;

    void waitForFrame();
    void handle(const WindowEvent& event);
    void draw();

    Application& application;
    Window& window;
    std::atomic<bool> stopped = false;
    bool inBackground = false;
    /// What the window shows; nothing when it has to be drawn again.
    std::optional<DrawList> shown;
    /// How far the actions have been advanced.
    Clock::time_point advancedTo = Clock::now();
    Clock::time_point nextFrame = Clock::now();
};

} // namespace engine
