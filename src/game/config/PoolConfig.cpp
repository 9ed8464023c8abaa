/*
 * Fills the object pool's table of templates from its JSON asset.
 */
#include "game/config/PoolConfig.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

void FromJson(const Json& json, PoolConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
