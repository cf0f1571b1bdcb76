#pragma once

#include <functional>

namespace engine {

/// The way into the thread that owns the scene graph.
class MainThread {
public:
    using Task = std::function<void()>;

    /// Runs `task` in a later frame, in the order of posting. May be called from any thread, at any time.
    static void post(Task task);

    // For whoever runs the frames.
    static void runPostedTasks();
    static void dropPostedTasks();
    static bool hasPostedTasks();
    /// `wake` is called by every `post`, on the posting thread, to end the frame loop's sleep.
    static void setWakeUp(std::function<void()> wake);
};

} // namespace engine
