#pragma once

#include <functional>

namespace platform {

/// What the player can ask of the game services by a button of the activity's: on a phone the activity draws those
/// buttons, here the offline provider's screens do, and hand each press to whoever stands in for the activity.
enum class PlayerRequest { SignIn, SignOut, ShowAchievements, ShowLeaderboards };

using PlayerRequestHandler = std::function<void(PlayerRequest)>;

} // namespace platform
