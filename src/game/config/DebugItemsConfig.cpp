/*
 * Reads the links of the developer menu from their JSON asset.
 */
#include "game/config/DebugItemsConfig.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

void FromJson(const Json& json, DebugItemsConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
