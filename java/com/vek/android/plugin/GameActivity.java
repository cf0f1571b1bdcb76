package com.vek.android.plugin;

import java.io.File;

/** Stands in the place of a phone's activity. The desktop host makes one and tells it when it has been created. */
public final class GameActivity {
    private final GooglePlayServicesUtil gameServices = new GooglePlayServicesUtil(this);

    public GameActivity(String dataFolder, String appVersion) {
        GoogleAnalyticsHelper.setLog(new AnalyticsLog(new File(dataFolder, "analytics.log")));
        UtilityHelper.setAppVersion(appVersion);
    }

    public void onCreate() {
        gameServices.onActivityCreated(null);
    }

    public void onActivityResult(int requestCode, int resultCode, Object data) {
        gameServices.onActivityResult(requestCode, resultCode, data);
    }

    // What the activity's own buttons for the game services do. The desktop has none, so the host calls these when
    // the player presses the like buttons on the game services' screen.

    public void onSignInClicked() {
        GooglePlayServicesUtil.signIn();
    }

    public void onSignOutClicked() {
        GooglePlayServicesUtil.signOut();
    }

    public void onShowAchievementsClicked() {
        GooglePlayServicesUtil.showAchievements();
    }

    public void onShowLeaderboardsClicked() {
        GooglePlayServicesUtil.showLeaderboards();
    }

    public GooglePlayServicesUtil getGameServices() {
        return gameServices;
    }
}
