/*
 * Forwards typed settings to the engine's key-value store. `long` and `long long` take another
 * way: they are saved as decimal text through `saveString` and parsed again by `getDecimal`, so
 * they share the store's string entries.
 */
#include "storage/DBHelper.h"

#include "engine/files/KeyValueStore.h"

#include <sstream>

namespace {

engine::KeyValueStore& store() {
    return engine::KeyValueStore::get();
}

// A missing key reads as empty text, which fails to parse and so gives the fallback. Parsing stops
// at the first character that doesn't fit, so "12abc" gives 12.
template <class Integer>
Integer getDecimal(const std::string& key, Integer fallback) {
    std::istringstream text(store().getString(key, ""));
    // Keeps the digit grouping of a global locale out of the parsing, as `std::to_string` writes
    // none.
    text.imbue(std::locale::classic());
    Integer value = 0;
    return text >> value ? value : fallback;
}

} // namespace

std::string DBHelper::getString(const std::string& key, const std::string& fallback) {
    return store().getString(key, fallback);
}

int DBHelper::getInt(const std::string& key, int fallback) {
    return store().getInt(key, fallback);
}

long DBHelper::getLong(const std::string& key, long fallback) {
    return getDecimal(key, fallback);
}

long long DBHelper::getLongLong(const std::string& key, long long fallback) {
    return getDecimal(key, fallback);
}

float DBHelper::getFloat(const std::string& key, float fallback) {
    return store().getFloat(key, fallback);
}

double DBHelper::getDouble(const std::string& key, double fallback) {
    return store().getDouble(key, fallback);
}

bool DBHelper::getBool(const std::string& key, bool fallback) {
    return store().getBool(key, fallback);
}

void DBHelper::saveString(const std::string& key, const std::string& value) {
    store().setString(key, value);
}

void DBHelper::saveInt(const std::string& key, int value) {
    store().setInt(key, value);
}

void DBHelper::saveLong(const std::string& key, long value) {
    saveString(key, std::to_string(value));
}

void DBHelper::saveLongLong(const std::string& key, long long value) {
    saveString(key, std::to_string(value));
}

void DBHelper::saveFloat(const std::string& key, float value) {
    store().setFloat(key, value);
}

void DBHelper::saveDouble(const std::string& key, double value) {
    store().setDouble(key, value);
}

void DBHelper::saveBool(const std::string& key, bool value) {
    store().setBool(key, value);
}

// A sign, point or space makes it false, so "-5" is no number here. Length isn't checked: twenty
// nines pass, yet `getLongLong` gives its fallback for them.
bool DBHelper::isNumber(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}
