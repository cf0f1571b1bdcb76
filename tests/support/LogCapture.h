/*
 * Installs itself as the engine's log sink and keeps errors apart from all other lines, under a
 * mutex so that threads can log while a test reads.
 */
#pragma once

#include "engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// Collects the log for as long as it lives.
class LogCapture {
public:
    LogCapture() {
        engine::setLogSink([this](engine::LogLevel level, const std::string& line) {
            const std::scoped_lock lock(mutex);
            (level == engine::LogLevel::Error ? errorLines : debugLines).push_back(line);
        });
    }
    // The sink holds `this`, so it must be replaced before the members go.
    ~LogCapture() { engine::setLogSink({}); }

    std::vector<std::string> lines() const {
        const std::scoped_lock lock(mutex);
        return debugLines;
    }

    std::vector<std::string> errors() const {
        const std::scoped_lock lock(mutex);
        return errorLines;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> debugLines;
    std::vector<std::string> errorLines;
};
