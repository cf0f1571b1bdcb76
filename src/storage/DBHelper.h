#pragma once

#include <string>

/// The game's one door to its small persistent settings. Every write is stored at once.
class DBHelper {
public:
    static std::string getString(const std::string& key, const std::string& fallback);
    static int getInt(const std::string& key, int fallback);
    /// Long values are kept as decimal text. Text that is no number, or too large a one, gives the fallback.
    static long getLong(const std::string& key, long fallback);
    static long long getLongLong(const std::string& key, long long fallback);
    static float getFloat(const std::string& key, float fallback);
    static double getDouble(const std::string& key, double fallback);
    static bool getBool(const std::string& key, bool fallback);

    static void saveString(const std::string& key, const std::string& value);
    static void saveInt(const std::string& key, int value);
    static void saveLong(const std::string& key, long value);
    static void saveLongLong(const std::string& key, long long value);
    static void saveFloat(const std::string& key, float value);
    static void saveDouble(const std::string& key, double value);
    static void saveBool(const std::string& key, bool value);

    /// Whether the text holds nothing but decimal digits; true for the empty text.
    static bool isNumber(const std::string& text);
};
