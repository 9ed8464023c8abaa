#pragma once

#include "levels/Workbench.h"

namespace Levels {

// Lays the ground under the field and dresses its surroundings from the level's biome. The same source always gives
// the same scenery.
void Dress(const LevelSource& source, const Workbench& bench);

} // namespace Levels
