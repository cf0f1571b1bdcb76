#pragma once

#include <string>

// An achievement's number is one of these two, or the index of the checkpoint that was won.
inline constexpr int ACHIEVEMENT_NONE = -1;
inline constexpr int ACHIEVEMENT_FIRST_WIN = 0;

/// The screens' front to analytics and achievements.
class AnythingHelper {
public:
    static void analyticsScreen(const std::string& screenName);
    static void analyticsEvent(const std::string& action, long value = 0);
    /// Does nothing for a number that has no achievement.
    static void unlockAchievement(int number);
};
