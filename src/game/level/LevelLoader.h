#pragma once

#include "engine/scene/GameObject.h"
#include "game/services/Prelude.h"

#include <string>

namespace Quillmere {

// The file that holds a level's binary form.
std::string LevelAssetFile(std::string_view name);

// The place of the current level in the level list. A stored place that was never set is derived, and stored.
int GetCurrentLevelIndex();

// Builds the level of that name at the top of the scene, and gives its root. A missing asset is logged and replaced by
// the fallback level; of a malformed one, what could be read is built. Null when that leaves no field to play on.
GameObject* BuildLevel(const std::string& name);

// Builds the current level and records in the battle which one it is. Null when there is no usable level.
GameObject* LoadCurrentLevel();

} // namespace Quillmere
