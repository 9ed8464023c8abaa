#pragma once

#include "game/config/reading/Record.h"

namespace Quillmere {

// How the field lies in the world.
struct SceneConfig {
    Vector3 CameraRotation{0}; // Degrees.
    float TileUnitsSize = 1;
    RECORD_FIELDS(CameraRotation, TileUnitsSize)
};

void FromJson(const Json& json, SceneConfig& config);

} // namespace Quillmere
