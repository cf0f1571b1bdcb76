/*
 * Turns the command line into either a filled `Options` or the status to exit with. `parse` puts
 * the default folder in first, then lets CLI11 write the user's values over the defaults through
 * references. The checks on size and folder throw CLI errors, which end in the same handler as
 * CLI11's own.
 */
#include "desktop/Options.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "platform/BuildSettings.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdlib>
#include <optional>

namespace {

constexpr int USAGE_ERROR = 2;
constexpr int MIN_FRAME_SIDE = 100;
constexpr int MAX_FRAME_SIDE = 8192;

// The number must fill the whole text: "640px" stops at the p and is refused, as is an empty side
// or one too large for an int.
std::optional<float> parseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    const bool valid = error == std::errc() && end == text.end() && side >= MIN_FRAME_SIDE && side <= MAX_FRAME_SIDE;
    return valid ? std::optional<float>(side) : std::nullopt;
}

engine::Size parseSize(const std::string& text) {
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    // Without a cross, `cross + 1` would wrap round to 0 and read the text again, so "640" would
    // pass as 640x640.
    const auto height = cross == std::string::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError("--size",
                                   engine::format("'%s' is not WIDTHxHEIGHT with sides from %d to %d, such as 640x960",
                                                  text.c_str(), MIN_FRAME_SIDE, MAX_FRAME_SIDE));
    }
    return {*width, *height};
}

/// Empty when the environment names no home.
std::string defaultDataFolder() {
    // A relative path is passed over in favour of `HOME`.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::string(data) + "/kovrelandine";
    }
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) + "/.local/share/kovrelandine" : "";
}

} // namespace

std::variant<Options, Options::Exit> Options::parse(int argc, const char* const* argv) {
    Options options;
    options.dataFolder = defaultDataFolder();

    CLI::App command("Kovrelandine, a word-memory puzzle game.", "kovrelandine");
    command.set_version_flag("--version", std::string("Kovrelandine ") + PROGRAM_VERSION);
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.frameSize = parseSize(text); },
            "The screen to lay the game out for, in pixels (640x960)")
        ->type_name("WxH");
    command.add_option("--data-dir", options.dataFolder, "Where progress is kept ($XDG_DATA_HOME/kovrelandine)")
        ->type_name("DIR");
    command.add_flag("--verbose", options.verbose, "Write the debug and system log to standard error");

    try {
        command.parse(argc, argv);
        // Checked after parsing, so that `--data-dir` can make up for a missing home and `--help`
        // works without one.
        if (options.dataFolder.empty()) {
            throw CLI::ValidationError("--data-dir", "a folder is needed to keep the progress in");
        }
    } catch (const CLI::Success& answer) {
        // A Success is also a ParseError, so it has to be caught first.
        return Exit{command.exit(answer)};
    } catch (const CLI::ParseError& error) {
        engine::logError("%s (see --help)", error.what());
        return Exit{USAGE_ERROR};
    }
    return options;
}
