#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole-file operations that never leave half a file. They may be called from any thread.
namespace engine {

/// The bytes of a regular file; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes beside the file, syncs and renames, so that the old or the new content survives a crash.
/// A failure is reported to the player and leaves the old file as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

/// Keeps a file that cannot be used under a free name ("NAME.damaged", "NAME.damaged-2", ...) and tells the player.
/// Returns the new path; nothing when the file could not be moved, and must then not be overwritten.
std::optional<std::string> setDamagedFileAside(const std::string& path);

} // namespace engine
