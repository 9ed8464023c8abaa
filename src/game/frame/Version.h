/*
 * Holds the identifier and version that Application gives the runtime.
 */
#pragma once

namespace Quillmere {

inline constexpr const char* Identifier = "games.quillmere";
inline constexpr const char* Version = "1.0.0";

} // namespace Quillmere
