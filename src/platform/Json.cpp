/*
 * Turns maps of strings into JSON and back with RapidJSON. Writing repairs the encoding of each
 * name and value before it reaches the writer. Both readers go through the same strict parse and
 * then keep what the document holds as strings. They differ on failure: readObject gives an empty
 * map, readList gives no value at all, so a caller can tell a bad list from an empty one.
 */
#include "platform/Json.h"

#include "engine/base/Strings.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace platform::json {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// A damaged file may be nested deeply enough to overflow the stack, or hold a number that overflows the parser.
constexpr unsigned PARSE_FLAGS =
    rapidjson::kParseIterativeFlag | rapidjson::kParseNumbersAsStringsFlag | rapidjson::kParseValidateEncodingFlag;

void writeText(Writer& writer, const std::string& text) {
    // Whatever is no UTF-8 is replaced now, or the whole document would be refused when it is read.
    const std::string valid = engine::toUtf8(engine::toUtf32(text));
    // The length is passed along, so a zero byte within the text does not cut it short.
    writer.String(valid.data(), static_cast<rapidjson::SizeType>(valid.size()));
}

void writeObject(Writer& writer, const Parameters& object) {
    writer.StartObject();
    for (const auto& [name, value] : object) {
        writeText(writer, name);
        writeText(writer, value);
    }
    writer.EndObject();
}

// The parser takes a 0-terminated string and would stop at an embedded zero byte, silently
// ignoring the rest, so such a text is refused first.
bool parse(rapidjson::Document& document, const std::string& text) {
    return text.find('\0') == std::string::npos && !document.Parse<PARSE_FLAGS>(text.c_str()).HasParseError();
}

std::string textOf(const rapidjson::Value& value) {
    return {value.GetString(), value.GetStringLength()};
}

// Numbers count as strings here because of the parse flags: {"a": 12, "b": true} gives only a, as
// "12". When a name occurs twice, the first value stays. Anything but an object gives an empty
// map.
Parameters textMembersOf(const rapidjson::Value& value) {
    Parameters members;
    if (value.IsObject()) {
        for (const auto& member : value.GetObject()) {
            if (member.value.IsString()) {
                members.emplace(textOf(member.name), textOf(member.value));
            }
        }
    }
    return members;
}

} // namespace

std::string write(const Parameters& object) {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writeObject(writer, object);
    return buffer.GetString();
}

// Puts each object on a line of its own. An empty list becomes brackets around a blank line, which
// readList accepts.
std::string write(const std::vector<Parameters>& objects) {
    std::string text = "[";
    const char* separator = "\n";
    for (const Parameters& object : objects) {
        text += separator + write(object);
        separator = ",\n";
    }
    return text + "\n]\n";
}

Parameters readObject(const std::string& text) {
    rapidjson::Document document;
    return parse(document, text) ? textMembersOf(document) : Parameters();
}

std::optional<std::vector<Parameters>> readList(const std::string& text) {
    rapidjson::Document document;
    if (!parse(document, text) || !document.IsArray()) {
        return std::nullopt;
    }
    std::vector<Parameters> objects;
    for (const rapidjson::Value& value : document.GetArray()) {
        // An element that is no object still adds an empty record, so the result has as many
        // entries as the list.
        objects.push_back(textMembersOf(value));
    }
    return objects;
}

} // namespace platform::json
