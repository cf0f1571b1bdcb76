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

    public GooglePlayServicesUtil getGameServices() {
        return gameServices;
    }
}
