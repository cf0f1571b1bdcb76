package com.vek.android.plugin;

import java.io.File;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.OutputStream;
import java.nio.charset.StandardCharsets;

/**
 * A text file with a line for each report: the milliseconds since 1970 and the fields, separated by tabs. When it is
 * full it becomes "NAME.old", in place of the former one.
 */
final class AnalyticsLog {
    private static final long MAX_BYTES = 128 * 1024;

    private final File file;

    AnalyticsLog(File file) {
        this.file = file;
    }

    /** A report that cannot be written is dropped: the game must not suffer for its statistics. */
    synchronized void append(Object... fields) {
        StringBuilder line = new StringBuilder().append(System.currentTimeMillis());
        for (Object field : fields) {
            line.append('\t').append(String.valueOf(field).replace('\t', ' ').replace('\n', ' ').replace('\r', ' '));
        }
        byte[] bytes = line.append('\n').toString().getBytes(StandardCharsets.UTF_8);

        // Opening what is no plain file, such as a pipe, could block the frame for good.
        boolean usable = file.isFile() ? file.length() + bytes.length <= MAX_BYTES : !file.exists();
        if (!usable && !file.renameTo(new File(file.getPath() + ".old"))) {
            return;
        }
        try (OutputStream out = new FileOutputStream(file, true)) {
            out.write(bytes);
        } catch (IOException dropped) {
            // The next report tries again.
        }
    }
}
