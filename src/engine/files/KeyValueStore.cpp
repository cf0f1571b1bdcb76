#include "engine/files/KeyValueStore.h"

#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

// Iterative, so that a file full of brackets cannot overflow the stack.
constexpr unsigned PARSE_FLAGS = rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag;

using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                                 rapidjson::kWriteNanAndInfFlag>;

struct ValueWriter {
    Writer& writer;

    void operator()(bool value) const { writer.Bool(value); }
    void operator()(int value) const { writer.Int(value); }
    void operator()(double value) const { writer.Double(value); }
    void operator()(const std::string& value) const { writer.String(value.data(), value.size()); }
};

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

} // namespace

KeyValueStore& KeyValueStore::get() {
    static KeyValueStore instance(FileSystem::get().getWritablePath() + FILE_NAME);
    return instance;
}

KeyValueStore::KeyValueStore(std::string path) : path(std::move(path)) {
    std::error_code error;
    if (std::filesystem::symlink_status(this->path, error).type() == std::filesystem::file_type::not_found) {
        return;
    }
    const auto json = readFile(this->path);
    if (!json || !parse(*json)) {
        mayWrite = setDamagedFileAside(this->path).has_value();
    }
}

template <class T>
T KeyValueStore::valueOr(const std::string& key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value != nullptr ? *value : fallback;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    return valueOr(key, fallback);
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return valueOr(key, fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    const double value = getDouble(key, fallback);
    const bool tooLarge = std::isfinite(value) && std::abs(value) > std::numeric_limits<float>::max();
    return tooLarge ? fallback : static_cast<float>(value);
}

double KeyValueStore::getDouble(const std::string& key, double fallback) const {
    return valueOr(key, fallback);
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    return valueOr(key, fallback);
}

void KeyValueStore::set(const std::string& key, Value value) {
    if (const auto found = values.find(key); found != values.end() && found->second == value && !hasUnsavedChanges) {
        return;
    }
    values[key] = std::move(value);
    hasUnsavedChanges = !mayWrite || !writeFileAtomically(path, serialize());
}

bool KeyValueStore::parse(const std::string& json) {
    rapidjson::Document document;
    if (document.Parse<PARSE_FLAGS>(json.data(), json.size()).HasParseError() || !document.IsObject()) {
        return false;
    }
    for (const auto& [name, value] : document.GetObject()) {
        if (value.IsBool()) {
            values[textOf(name)] = value.GetBool();
        } else if (value.IsInt()) {
            values[textOf(name)] = value.GetInt();
        } else if (value.IsNumber()) {
            values[textOf(name)] = value.GetDouble();
        } else if (value.IsString()) {
            values[textOf(name)] = textOf(value);
        }
    }
    return true;
}

std::string KeyValueStore::serialize() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        std::visit(ValueWriter{writer}, value);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

} // namespace engine
