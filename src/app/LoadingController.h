#pragma once

#include <chrono>
#include <cstdint>

class LoadingLayer;

/// Starts the game, and every change of screen: each one passes through a fresh loading screen.
class LoadingController {
public:
    static LoadingController* getInstance();

    /// The start-up sequence: builds the game's singletons and heads for the home screen.
    void handleUserAccessGame();
    void handleBackToHome();
    void handleWaitingForMap();
    void handleWaitingForMainGame();

    /// Whole seconds since start-up.
    std::int64_t offsetTime() const;

private:
    LoadingController() = default;

    void startTime();
    static LoadingLayer* showLoadingGraphics();
    static void initAnalytics();
    static void initAdmob();

    std::chrono::microseconds startTimestamp{0};
};
