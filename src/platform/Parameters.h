#pragma once

#include <map>
#include <string>

namespace platform {

/// The named values of a request to a provider.
using Parameters = std::map<std::string, std::string>;

/// Empty when there is no such parameter.
inline std::string valueOf(const Parameters& parameters, const std::string& name) {
    const auto found = parameters.find(name);
    return found == parameters.end() ? "" : found->second;
}

} // namespace platform
