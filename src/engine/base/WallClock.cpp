/*
 * Answers with the system's time unless a fixed one is held in the shared atomic.
 */
#include "engine/base/WallClock.h"

#include <atomic>

namespace engine {
namespace {

using std::chrono::microseconds;

constexpr microseconds NOT_FIXED = microseconds::min();
constinit std::atomic<microseconds> fixedTime = NOT_FIXED;

} // namespace

microseconds WallClock::now() {
    // Read once, so that a change from another thread between the test and the return cannot let
    // NOT_FIXED out.
    const microseconds fixed = fixedTime;
    return fixed != NOT_FIXED ? fixed
                              : duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
}

void WallClock::fix(std::optional<microseconds> time) {
    fixedTime = time.value_or(NOT_FIXED);
}

} // namespace engine
