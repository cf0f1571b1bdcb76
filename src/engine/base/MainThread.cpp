/*
 * Holds tasks from any thread in one locked queue until whoever runs the frames takes them out as
 * a batch.
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThread::Task> tasks;
    std::function<void()> wake;
};

Queue& queue() {
    // Never destroyed: a thread that a static owns may still post while the process ends.
    static auto* const instance = new Queue;
    return *instance;
}

std::vector<MainThread::Task> takeTasks() {
    const std::scoped_lock lock(queue().mutex);
    // The batch is swapped out under the lock but run or destroyed after it is released, so a task
    // may post again; that new task waits for the next batch.
    return std::exchange(queue().tasks, {});
}

} // namespace

void MainThread::post(Task task) {
    const std::scoped_lock lock(queue().mutex);
    queue().tasks.push_back(std::move(task));
    // Called with the lock held, so `wake` must not call back into this class.
    if (queue().wake) {
        queue().wake();
    }
}

void MainThread::runPostedTasks() {
    for (const Task& task : takeTasks()) {
        task();
    }
}

void MainThread::dropPostedTasks() {
    takeTasks();
}

bool MainThread::hasPostedTasks() {
    const std::scoped_lock lock(queue().mutex);
    return !queue().tasks.empty();
}

void MainThread::setWakeUp(std::function<void()> wake) {
    const std::scoped_lock lock(queue().mutex);
    queue().wake = std::move(wake);
}

} // namespace engine
