package com.vek.android.plugin;

/** The activity's half of the game services. The native methods are the game library's; the host binds them. */
public final class GooglePlayServicesUtil {
    private final Object activity;
    private volatile boolean signedIn;

    GooglePlayServicesUtil(Object activity) {
        this.activity = activity;
    }

    void onActivityCreated(Object savedState) {
        setAuthResultCallback("onAuthResult");
        nativeOnActivityCreated(activity, savedState);
    }

    void onActivityResult(int requestCode, int resultCode, Object data) {
        nativeOnActivityResult(activity, requestCode, resultCode, data);
    }

    public boolean isSignedIn() {
        return signedIn;
    }

    /** Called by the library, on the game services' thread, after every sign-in and sign-out. */
    private void onAuthResult(boolean success) {
        signedIn = success;
    }

    public static native void signIn();

    public static native void signOut();

    public static native void showAchievements();

    public static native void showLeaderboards();

    private static native void nativeOnActivityCreated(Object activity, Object savedState);

    private static native void nativeOnActivityResult(Object activity, int requestCode, int resultCode, Object data);

    private native void setAuthResultCallback(String methodName);
}
