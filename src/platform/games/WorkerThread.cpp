/*
 * Runs posted tasks one at a time on its own thread. One mutex guards the queue and the finishing
 * flag, and one condition variable serves the worker and those waiting for it.
 */
#include "platform/games/WorkerThread.h"

namespace platform {

WorkerThread::WorkerThread() : thread(&WorkerThread::run, this) {}

void WorkerThread::post(std::function<void()> task) {
    const std::scoped_lock lock(mutex);
    if (!finishing) {
        tasks.push_back(std::move(task));
        changed.notify_all();
    }
}

void WorkerThread::waitUntilIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return tasks.empty(); });
}

void WorkerThread::finish() {
    {
        const std::scoped_lock lock(mutex);
        finishing = true;
        changed.notify_all();
    }
    // Lets `finish` be called again, as the destructor does after an owner has.
    if (thread.joinable()) {
        thread.join();
    }
}

void WorkerThread::run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return finishing || !tasks.empty(); });
        // Reached with an empty queue only when finishing, so everything posted earlier has run.
        if (tasks.empty()) {
            return;
        }
        const std::function<void()> task = std::move(tasks.front());
        // Unlocked so that the task may post others itself.
        lock.unlock();
        task();
        lock.lock();
        tasks.pop_front();
        changed.notify_all();
    }
}

} // namespace platform
