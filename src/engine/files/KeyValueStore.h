#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// Small typed values that outlive the process, in one JSON file. Every change is on the disk when its call returns.
/// A key that is missing, or holds another type, reads as the given default. Main thread only.
class KeyValueStore {
public:
    static constexpr const char* FILE_NAME = "settings.json";

    /// The store in the writable folder, read on first use.
    static KeyValueStore& get();

    /// Reads the file. A damaged one is set aside and reported, and the store starts empty.
    explicit KeyValueStore(std::string path);

    std::string getString(const std::string& key, const std::string& fallback) const;
    int getInt(const std::string& key, int fallback) const;
    float getFloat(const std::string& key, float fallback) const;
    double getDouble(const std::string& key, double fallback) const;
    bool getBool(const std::string& key, bool fallback) const;

    void setString(const std::string& key, const std::string& value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, static_cast<double>(value)); }
    void setDouble(const std::string& key, double value) { set(key, value); }
    void setBool(const std::string& key, bool value) { set(key, value); }

private:
    using Value = std::variant<bool, int, double, std::string>;

    template <class T>
    T valueOr(const std::string& key, T fallback) const;
    void set(const std::string& key, Value value);
    bool parse(const std::string& json);
    std::string serialize() const;

    std::string path;
    std::map<std::string, Value> values;
    /// False while a file that we could neither read nor move is in the way.
    bool mayWrite = true;
    bool hasUnsavedChanges = false;
};

} // namespace engine
