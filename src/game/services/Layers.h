#pragma once

#include <cstdint>

// The layers of scene objects.
namespace Quillmere::Layer {
inline constexpr int Default = 0;
// The field's touch surface.
inline constexpr int Level = 3;
inline constexpr int Ui = 5;
// Panels that float over the field.
inline constexpr int Ui3D = 6;
} // namespace Quillmere::Layer

namespace Quillmere::LayerMasks {
inline constexpr std::uint32_t Default = 1u << Layer::Default;
inline constexpr std::uint32_t Level = 1u << Layer::Level;
inline constexpr std::uint32_t Ui = 1u << Layer::Ui;
} // namespace Quillmere::LayerMasks
