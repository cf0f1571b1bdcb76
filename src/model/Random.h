#pragma once

#include <cstdint>
#include <functional>

/// The chance in the game: the system's random source, unless a test wants boards that it can repeat.
class Random {
public:
    using Source = std::function<std::uint32_t()>;

    static std::uint32_t next();
    /// For example `Random::setSource(std::mt19937(seed))`. An empty source gives the system's back.
    static void setSource(Source source);
};
