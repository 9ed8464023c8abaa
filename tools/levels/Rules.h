#pragma once

#include "levels/Workbench.h"

namespace Levels {

// Refuses a furnished level that the game could not run or a player could not win; docs/levels.md lists the rules.
void CheckRules(const LevelSource& source, const Workbench& bench);

} // namespace Levels
