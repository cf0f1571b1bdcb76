#pragma once

#include <functional>
#include <thread>

/// Turns SIGINT and SIGTERM into an ordinary call, on a thread of its own.
class StopSignals {
public:
    /// From now on the two signals do not end the process, but wait for a `StopSignals` to hear them.
    static void intercept();

    explicit StopSignals(std::function<void()> onSignal);
    ~StopSignals();

private:
    std::jthread listener;
};
