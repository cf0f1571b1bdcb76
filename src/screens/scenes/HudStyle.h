#pragma once

#include "engine/base/Geometry.h"
#include "model/User.h"

#include <functional>
#include <optional>
#include <string>

/// Everything in which the heads-up displays of the three screens differ.
struct HudStyle {
    static HudStyle home();
    static HudStyle game();
    static HudStyle mapHub();

    enum class TextEffect { Outline, Shadow };
    enum class AlertHost { Screen, Scene };

    struct Lives {
        engine::Vec2 containerPosition;
        // In the container.
        engine::Vec2 heartsPosition;
        engine::Vec2 labelPosition;
        engine::Vec2 labelAnchor;
        engine::Vec2 countdownPosition;
        float fontSize;
        TextEffect effect;
    };

    struct PopOut {
        engine::Vec2 buttonPosition;
        std::string panelPicture;
        engine::Vec2 panelPosition;
        int panelZOrder;
    };

    /// In their panels.
    struct ItemPositions {
        engine::Vec2 setting;
        engine::Vec2 music;
        engine::Vec2 sound;
        engine::Vec2 story;
        engine::Vec2 leaderboard;
        engine::Vec2 profile;
    };

    UserLocation location;
    int music;
    /// Begins the name of each analytics event.
    std::string eventPrefix;
    std::string leaderboardEvent = "Leaderboard Click";

    Lives lives;
    PopOut settings;
    PopOut info;
    /// The scale from which a panel grows when it first opens.
    engine::Vec2 foldedScale;
    ItemPositions items;

    /// What the rewards and alerts of the social network are added to.
    AlertHost alertHost = AlertHost::Scene;
    /// Behind the play button of the story and the next button of a reward. Without it they close their popup.
    std::function<void()> play = {};
    /// A button of the screen's own that leaves the settings pop-out open.
    std::optional<int> tagThatKeepsSettingsOpen = {};
    /// False where the automatic login at start may end, which the player never asked for.
    bool alertsWhenLaterLoginFails = true;
};
