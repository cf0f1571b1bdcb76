/*
 * Keeps a map of typed values in memory and mirrors it in a JSON file. The constructor parses the
 * file once through an event handler; reads then use only the map, and a change rewrites the whole
 * file. A file that cannot be used is moved aside first, and if that fails, changes stay in
 * memory.
 */
#include "engine/files/KeyValueStore.h"

#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

namespace engine {
namespace {

// A file full of brackets must not overflow the stack, nor a huge exponent the parser's own arithmetic.
constexpr unsigned PARSE_FLAGS =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseNanAndInfFlag;

using Writer = rapidjson::Writer<rapidjson::StringBuffer, rapidjson::UTF8<>, rapidjson::UTF8<>, rapidjson::CrtAllocator,
                                 rapidjson::kWriteNanAndInfFlag>;

// Has one overload for each type of the variant, so that visiting a value picks the writer's call
// by the stored type.
struct ValueWriter {
    Writer& writer;

    void operator()(bool value) const { writer.Bool(value); }
    void operator()(int value) const { writer.Int(value); }
    void operator()(double value) const { writer.Double(value); }
    void operator()(const std::string& value) const { writer.String(value.data(), value.size()); }
};

template <class Number>
std::optional<Number> numberIn(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The whole text must be used up: read as an int, 1.5 stops at the point and is refused, which
    // leaves it to the double.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

/// Collects the plain members of an object, and refuses a document that is anything else.
template <class Values>
struct MemberReader : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, MemberReader<Values>> {
    // `depth` counts the open objects and arrays. Returning false stops the parser, so a plain
    // value outside any object refuses the document.
    bool Default() const { return depth > 0; }
    bool StartObject() { return ++depth > 0; }
    // The old depth is tested, so an array as the root is refused, while one inside the object is
    // accepted.
    bool StartArray() { return depth++ > 0; }
    bool EndObject(rapidjson::SizeType /*members*/) { return depth-- > 0; }
    bool EndArray(rapidjson::SizeType /*elements*/) { return depth-- > 0; }

    bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        key.assign(text, length);
        return true;
    }
    bool Bool(bool value) { return keep(value); }
    bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) { return keep(std::string(text, length)); }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool /*copy*/) {
        // The int is tried first: 12 stays an int, while 12.0 and 3000000000 become doubles. A
        // number too large even for a double is skipped without refusing the document.
        if (const auto whole = numberIn<int>({text, length})) {
            return keep(*whole);
        }
        const auto real = numberIn<double>({text, length});
        return real ? keep(*real) : Default();
    }

    bool keep(typename Values::mapped_type value) {
        // Only direct members of the root object are kept. In {"a":{"b":1},"c":2}, b arrives at
        // depth 2 and is passed over, while c is stored. Of duplicate keys the last one wins.
        if (depth == 1) {
            values[key] = std::move(value);
        }
        return Default();
    }

    Values values;
    std::string key;
    int depth = 0;
};

} // namespace

KeyValueStore& KeyValueStore::get() {
    // The path is taken on the first call only, so the writable folder must be set before that.
    static KeyValueStore instance(FileSystem::get().getWritablePath() + FILE_NAME);
    return instance;
}

KeyValueStore::KeyValueStore(std::string path) : path(std::move(path)) {
    std::error_code error;
    // No file is the normal first start, not damage. A link that leads nowhere does count as a
    // file here; it then fails to be read and is set aside.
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
    // Converting a finite double beyond float's range is undefined, so 1e39 gives the fallback.
    // Infinities and NaN convert well and pass through.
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
    // An equal value is skipped only if the last change reached the disk; otherwise setting it
    // again is a new attempt to write.
    if (const auto found = values.find(key); found != values.end() && found->second == value && !hasUnsavedChanges) {
        return;
    }
    values[key] = std::move(value);
    // The map already holds the new value, so reads see it even when writing fails or is not
    // allowed.
    hasUnsavedChanges = !mayWrite || !writeFileAtomically(path, serialize());
}

bool KeyValueStore::parse(const std::string& json) {
    MemberReader<decltype(values)> members;
    rapidjson::MemoryStream text(json.data(), json.size());
    // Members are collected apart from `values`, which stay untouched on an error. An empty file,
    // or text after the object, is an error too.
    if (rapidjson::Reader().Parse<PARSE_FLAGS>(text, members).IsError()) {
        return false;
    }
    values = std::move(members.values);
    return true;
}

std::string KeyValueStore::serialize() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    // The map is sorted by key, so equal contents give the same text.
    for (const auto& [key, value] : values) {
        writer.Key(key.data(), key.size());
        std::visit(ValueWriter{writer}, value);
    }
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + '\n';
}

} // namespace engine
