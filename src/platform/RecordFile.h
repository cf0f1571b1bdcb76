#pragma once

#include "platform/Parameters.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// A provider's file in the data folder: a list of records that is read and replaced as a whole.
class RecordFile {
public:
    using Records = std::vector<Parameters>;

    explicit RecordFile(const std::string& name);

    /// A missing file has no records. One that cannot be read, or has a record that is not valid, is set aside.
    Records load(const std::function<bool(const Parameters&)>& isValid);
    bool save(const Records& records) const;

    /// The time as records keep it: seconds since 1970.
    static long long now();

private:
    /// Empty when nothing may be written.
    std::string path;
};

} // namespace platform
