#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

/// A thread that runs tasks in the order of posting, and sleeps in between.
class WorkerThread {
public:
    WorkerThread();
    ~WorkerThread() { finish(); }

    /// From any thread. After `finish` the task is never run.
    void post(std::function<void()> task);
    void waitUntilIdle();
    /// Runs what has been posted, and ends the thread.
    void finish();

private:
    void run();

    std::mutex mutex;
    std::condition_variable changed;
    /// A task stays at the front while it runs.
    std::deque<std::function<void()>> tasks;
    bool finishing = false;
    std::thread thread;
};

} // namespace platform
