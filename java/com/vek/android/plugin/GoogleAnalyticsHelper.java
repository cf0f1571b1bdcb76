package com.vek.android.plugin;

/** Takes the game's analytics reports. They go into a log in the data folder and are sent nowhere. */
public final class GoogleAnalyticsHelper {
    private static volatile AnalyticsLog log;

    private GoogleAnalyticsHelper() {}

    static void setLog(AnalyticsLog log) {
        GoogleAnalyticsHelper.log = log;
    }

    public static void sStartSession(String screenName) {
        log.append("session", screenName);
    }

    public static void sSendScreenView(String screenName) {
        log.append("screen", screenName);
    }

    public static void sSendEvent(String category, String action, String label, long value) {
        log.append("event", category, action, label, value);
    }

    public static void sSendUserTimings(long loadTime, String category, long interval, String name, String label) {
        log.append("timing", loadTime, category, interval, name, label);
    }

    public static void sSignInWithUser(String userId, String category, String action, long value) {
        log.append("user", userId, category, action, value);
    }
}
