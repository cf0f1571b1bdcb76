#include "services/AnythingHelper.h"

#include "platform/BuildSettings.h"
#include "services/PlayServicesUtil.h"
#include "services/android/GoogleAnalyticsHelper.h"

#include <array>

using com::vek::plugin::GoogleAnalyticsHelper;

namespace {

struct Achievement {
    int number;
    const char* id;
};

constexpr std::array<Achievement, 6> ACHIEVEMENTS{{{ACHIEVEMENT_FIRST_WIN, ACHIEVEMENT_FIRST_WIN_ID},
                                                   {5, ACHIEVEMENT_POINT_5_ID},
                                                   {10, ACHIEVEMENT_POINT_10_ID},
                                                   {15, ACHIEVEMENT_POINT_15_ID},
                                                   {20, ACHIEVEMENT_POINT_20_ID},
                                                   {26, ACHIEVEMENT_POINT_26_ID}}};

} // namespace

void AnythingHelper::analyticsScreen(const std::string& screenName) {
    GoogleAnalyticsHelper::getInstance()->sendScreenView(screenName);
}

void AnythingHelper::analyticsEvent(const std::string& action, long value) {
    GoogleAnalyticsHelper::getInstance()->sendEvent("Common Category", action, "Item Selected", value);
}

void AnythingHelper::unlockAchievement(int number) {
    for (const Achievement& achievement : ACHIEVEMENTS) {
        if (achievement.number == number) {
            com::vek::plugin::PlayServicesUtil::unlockAchievement(achievement.id);
        }
    }
}
