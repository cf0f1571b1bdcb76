package com.vek.android.plugin;

import java.io.File;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStream;
import java.lang.ProcessBuilder.Redirect;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** Tells the game about the machine, and hands its feedback mail to the desktop. */
public final class UtilityHelper {
    /** Where PCs name their model, and where single-board computers do. */
    private static final String[] MODEL_FILES = {"/sys/class/dmi/id/product_name", "/proc/device-tree/model"};

    private static volatile String appVersion;

    private UtilityHelper() {}

    static void setAppVersion(String version) {
        appVersion = version;
    }

    public static String sGetAppVersion() {
        return appVersion;
    }

    public static String sGetSystemVersion() {
        return System.getProperty("os.name") + " " + System.getProperty("os.version");
    }

    public static String sGetDeviceModel() {
        for (String path : MODEL_FILES) {
            String model = readText(path);
            if (!model.isEmpty()) {
                return model;
            }
        }
        return System.getProperty("os.arch") + " computer";
    }

    /** Returns at once; the mail program may take its time, and may outlive the game. */
    public static void sSendFeedback(String recipient, String subject, String body) {
        Thread opener = new Thread("feedback mail") {
            @Override
            public void run() {
                if (!open(mailAddress(recipient, subject, body))) {
                    System.err.println("kovrelandine: no mail program could be opened; please write to " + recipient);
                }
            }
        };
        opener.setDaemon(true);
        opener.start();
    }

    /** A desktop has no store to rate the game in. */
    public static void sRateUs() {}

    /** Nor anything that vibrates. */
    public static void sVibrate() {}

    private static String mailAddress(String recipient, String subject, String body) {
        String lines = body.replace("\r\n", "\n").replace("\n", "\r\n");
        return "mailto:" + encode(recipient).replace("%40", "@") + "?subject=" + encode(subject) + "&body="
                + encode(lines);
    }

    /** In a mail address a plus sign does not stand for a space. */
    private static String encode(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8).replace("+", "%20");
    }

    private static boolean open(String address) {
        ProcessBuilder opener = new ProcessBuilder("xdg-open", address)
                .redirectInput(new File("/dev/null"))
                .redirectOutput(Redirect.DISCARD)
                .redirectError(Redirect.DISCARD);
        try {
            return opener.start().waitFor() == 0;
        } catch (IOException | InterruptedException failure) {
            return false;
        }
    }

    /** Empty when the file cannot be read. */
    private static String readText(String path) {
        try (InputStream in = new FileInputStream(path)) {
            return new String(in.readAllBytes(), StandardCharsets.UTF_8).trim();
        } catch (IOException missing) {
            return "";
        }
    }
}
