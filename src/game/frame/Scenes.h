#pragma once

namespace Quillmere::Scenes {

inline constexpr char Loading[] = "Loading";
inline constexpr char Game[] = "Game";

// The seconds that the screen takes to darken before a change of scene, and again to clear after it.
inline constexpr float FadeTime = 0.4f;

} // namespace Quillmere::Scenes
