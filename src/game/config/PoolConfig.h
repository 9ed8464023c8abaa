#pragma once

#include "game/config/ObjectLink.h"

namespace Quillmere {

// The template of each type of item that the object pool can hand out.
struct PoolConfig {
    OrderedMap<std::string, GameObjectLink> PoolItemInfos;
    RECORD_FIELDS(PoolItemInfos)
};

void FromJson(const Json& json, PoolConfig& config);

} // namespace Quillmere
