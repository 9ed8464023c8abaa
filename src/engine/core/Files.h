#pragma once

#include "engine/core/Binary.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// The whole of a regular file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// For what tools make; throws on failure. The player's data goes through the storage, which survives crashes.
void WriteFile(const std::filesystem::path& path, std::string_view content);

// The folder of the running program.
std::filesystem::path ProgramFolder();

inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

} // namespace Engine
