/*
 * Reads the link to the animated object from an asset that may hold no other key.
 */
#include "game/config/StateMachineConfig.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

void FromJson(const Json& json, StateMachineConfig& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
