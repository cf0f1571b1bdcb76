#pragma once

#include "engine/base/Geometry.h"

#include <string>
#include <variant>

/// What the command line asks for.
struct Options {
    /// The program is not to run: help, the version or an error has been printed.
    struct Exit {
        int status;
    };

    static std::variant<Options, Exit> parse(int argc, const char* const* argv);

    engine::Size frameSize{640, 960};
    std::string dataFolder;
    bool verbose = false;
};
