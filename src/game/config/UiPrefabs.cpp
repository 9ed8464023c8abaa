/*
 * Reads the interface templates, where a map given in the asset replaces the old one whole.
 */
#include "game/config/UiPrefabs.h"

#include "game/config/reading/RecordReader.h"

namespace Quillmere {

void FromJson(const Json& json, UiPrefabs& config) {
    ReadAsset(json, config);
}

} // namespace Quillmere
