#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace Publisher {

// A file of lines that never outgrows its limit: when it is full it becomes the one older file (".old" is appended to
// its name) and a new one is begun. Analytics must not get in the way of play, so a file that cannot be written is
// only warned about.
class AnalyticsFile {
public:
    AnalyticsFile(std::filesystem::path path, std::uintmax_t maxBytes);

    void Append(std::string_view line);

private:
    void BeginAnew();

    std::filesystem::path _path;
    std::uintmax_t _maxBytes;
    std::uintmax_t _bytes = 0;
    std::ofstream _file;
};

} // namespace Publisher
