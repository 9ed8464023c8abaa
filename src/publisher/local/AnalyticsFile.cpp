/*
 * Appends lines to a file while counting its bytes, and starts over before a line would cross the
 * limit.
 */
#include "publisher/local/AnalyticsFile.h"

#include "engine/core/Log.h"

namespace Publisher {

// The file is opened for appending, so what an earlier run left counts towards the limit.
AnalyticsFile::AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : _path(std::move(path)), _maxBytes(maxBytes), _file(_path, std::ios::binary | std::ios::app) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    _bytes = error ? 0 : size;
    if (!_file)
        Engine::Log::Warning("Cannot write analytics to {}", _path.string());
}

void AnalyticsFile::Append(std::string_view line) {
    const std::uintmax_t lineBytes = line.size() + 1;
    // A line longer than the whole limit would not fit even a new file, so it is dropped.
    if (!_file || lineBytes > _maxBytes)
        return;
    if (_bytes + lineBytes > _maxBytes)
        BeginAnew();
    _bytes += lineBytes;
    // A failed write leaves the stream failed, so later lines stop at the check above and the
    // warning is not repeated.
    if (!(_file << line << '\n' << std::flush))
        Engine::Log::Warning("Cannot write analytics to {}", _path.string());
}

void AnalyticsFile::BeginAnew() {
    _file.close();
    // Should the renaming fail, the old lines are lost, but the limit still holds.
    std::error_code ignored;
    std::filesystem::rename(_path, _path.string() + ".old", ignored);
    _file.open(_path, std::ios::binary | std::ios::trunc);
    _bytes = 0;
}

} // namespace Publisher
