/*
 * Reads and writes whole files as raw bytes, and finds the program's folder through Linux's /proc.
 * Reading reports failure as nullopt, writing throws.
 */
#include "engine/core/Files.h"

#include <fstream>

namespace Engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file passes and gives an empty string; one that has shrunk since it was measured
    // gives nullopt.
    if (!file.read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

void WriteFile(const std::filesystem::path& path, std::string_view content) {
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushed here because the stream's destructor would swallow a late write error.
    if (!file.write(content.data(), std::ssize(content)).flush()) // NOLINT(bugprone-suspicious-stringview-data-usage)
        throw std::runtime_error("Cannot write " + path.string());
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace Engine
