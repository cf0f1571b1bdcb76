#pragma once

#include <map>
#include <string>

namespace platform {

/// The named values of a request to a provider.
using Parameters = std::map<std::string, std::string>;

} // namespace platform
