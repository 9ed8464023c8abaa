#pragma once

#include <cstdint>

namespace Engine {

// Every scene object is on one layer; cameras and ray casts choose layers with a mask.
namespace Layer {
inline constexpr int Default = 0;
inline constexpr int Level = 3;
inline constexpr int Ui = 5;
// Panels that float over the field: seen by the field's camera, and drawn above everything on it.
inline constexpr int Ui3D = 6;
} // namespace Layer

using LayerMask = std::uint32_t;

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << (layer & 31);
}

namespace LayerMasks {
inline constexpr LayerMask Default = MaskOf(Layer::Default);
inline constexpr LayerMask Level = MaskOf(Layer::Level);
inline constexpr LayerMask Ui = MaskOf(Layer::Ui);
inline constexpr LayerMask All = ~LayerMask{0};
} // namespace LayerMasks

} // namespace Engine
