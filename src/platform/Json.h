#pragma once

#include "platform/Parameters.h"

#include <optional>
#include <string>
#include <vector>

/// The little JSON that the providers speak: objects of texts, and lists of them.
namespace platform::json {

std::string write(const Parameters& object);
std::string write(const std::vector<Parameters>& objects);

/// The text members of an object; none when `text` is no JSON object.
Parameters readObject(const std::string& text);
/// The same for each object of a list; nothing when `text` is no JSON list.
std::optional<std::vector<Parameters>> readList(const std::string& text);

} // namespace platform::json
