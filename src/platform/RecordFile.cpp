/*
 * Keeps a list of string maps in one JSON file in the writable folder. Loading is all or nothing:
 * a single invalid record rejects the whole file, which is then moved away so that the next save
 * starts afresh. An empty path marks an object that neither reads nor writes.
 */
#include "platform/RecordFile.h"

#include "engine/base/WallClock.h"
#include "engine/files/FileSystem.h"
#include "engine/files/Files.h"
#include "platform/Json.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

/// Far more than any provider writes.
constexpr std::uintmax_t MAX_FILE_SIZE = 1U << 20U;

std::optional<RecordFile::Records> readRecords(const std::string& path) {
    std::error_code error;
    // The size is checked before the content is read into memory. A failed query is treated like
    // an unreadable file.
    if (std::filesystem::file_size(path, error) > MAX_FILE_SIZE || error) {
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::readFile(path);
    return text ? json::readList(*text) : std::nullopt;
}

} // namespace

RecordFile::RecordFile(const std::string& name) {
    const std::string& folder = engine::FileSystem::get().getWritablePath();
    if (!folder.empty()) {
        path = folder + name;
    }
}

RecordFile::Records RecordFile::load(const std::function<bool(const Parameters&)>& isValid) {
    std::error_code error;
    // The status of the link itself is asked for, so a link to nowhere counts as a damaged file
    // and not as a missing one.
    if (path.empty() || !std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
        return {};
    }
    std::optional<Records> records = readRecords(path);
    if (records && std::ranges::all_of(*records, isValid)) {
        return std::move(*records);
    }
    if (!engine::setDamagedFileAside(path)) {
        // If the damaged file cannot be moved, forgetting the path makes every later save fail
        // instead of overwriting it.
        path.clear();
    }
    return {};
}

bool RecordFile::save(const Records& records) const {
    return !path.empty() && engine::writeFileAtomically(path, json::write(records));
}

long long RecordFile::now() {
    return std::chrono::duration_cast<std::chrono::seconds>(engine::WallClock::now()).count();
}

} // namespace platform
