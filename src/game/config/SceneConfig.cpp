/*
 * Fills the scene's settings from an asset, where an unknown key fails the read.
 */
#include "game/config/SceneConfig.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

void FromJson(const Json& json, SceneConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
