#pragma once

#include <chrono>

/// The clock that gives lives back. It has no timer of its own: the countdown label ticks it once a second, and
/// `active` catches up with the time that the game was away.
class BonusTimer {
public:
    static BonusTimer* getInstance();
    BonusTimer(const BonusTimer&) = delete;
    BonusTimer& operator=(const BonusTimer&) = delete;

    /// The seconds that one life takes.
    static constexpr int totalWaitingTime() { return 300; }
    /// The seconds until the next life.
    int getRemainTime() const { return remainTime; }

    /// Gives the lives that fell due since the stored time.
    void active();
    /// The application is back in the foreground.
    void resum() { active(); }
    /// One second has passed, whatever the argument.
    void updateRemainTime(int change);
    /// Gives lives and starts a new period; with `save`, the stored time becomes now.
    void bonusLifes(int count, bool save);

    /// Starts the clock from now.
    void saveTime();
    void saveBonusTime() const;
    /// Reads the stored time again.
    void getDefaultValue();

private:
    BonusTimer() = default;

    int remainTime = totalWaitingTime();
    /// When the last life was given or the clock was started, since 1970.
    std::chrono::microseconds lastBonusTime{0};
};
